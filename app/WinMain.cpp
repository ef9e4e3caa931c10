#include "app/WinMain.h"

#include "app/Unit1.h"
#include "app/Unit3.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/Icon.h"

namespace torvanel {

int WinMain() {
    try {
        Application->Initialize();
        Application->SetTitle("Torvanel Brevitune");
        Application->SetIcon(TIcon(":/brevitune.svg"));
        Application->CreateForm(Form1);
        Application->CreateForm(AboutBox);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}

}  // namespace torvanel
