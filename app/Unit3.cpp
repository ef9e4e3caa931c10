/*
 * Shows a box with a dialog border. A click on Comments passes its caption to KHTML1 as the
 * address to open, so the caption is both what is read and what is opened.
 */
#include "app/Unit3.h"

#include <functional>

namespace torvanel {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TWinControl* owner) : TForm(owner) {
    setupUi(this);
    SetBorderStyle(bsDialog);
    Comments->OnClick = std::bind_front(&TAboutBox::CommentsClick, this);
    OKButton->OnClick = std::bind_front(&TAboutBox::OKButtonClick, this);
}

void TAboutBox::CommentsClick(TObject*) { KHTML1->CallExternUrl(Comments->Caption()); }

void TAboutBox::OKButtonClick(TObject*) { Close(); }

}  // namespace torvanel
