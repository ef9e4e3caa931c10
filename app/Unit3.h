// The about box.
#pragma once

#include "components/KHTML.h"
#include "platform/forms/Form.h"
#include "ui_Unit3.h"

namespace torvanel {

class TAboutBox : public TForm, public Ui_AboutBox {
public:
    explicit TAboutBox(TWinControl* owner = nullptr);

    // Made by its initialiser, so it exists before the constructor binds the click on Comments
    // that uses it.
    TKHTML* const KHTML1 = new TKHTML(this);

    void CommentsClick(TObject* sender);
    void OKButtonClick(TObject* sender);
};

// Null until WinMain creates the box, after Form1.
extern TAboutBox* AboutBox;

}  // namespace torvanel
