/*
 * Sets up the application, creates both forms and runs the message loop. An Exception that leaves
 * one of these steps is shown and the function still returns normally, while one of another type
 * passes on to main.
 */
#include "app/WinMain.h"

#include "app/Unit1.h"
#include "app/Unit3.h"
#include "platform/core/Exception.h"
#include "platform/forms/Application.h"
#include "platform/graphics/Icon.h"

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
