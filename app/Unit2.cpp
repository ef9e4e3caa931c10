/*
 * Builds the frame's controls and gives the path field the colour that locked fields have.
 */
#include "app/Unit2.h"

namespace torvanel {

TFrame2::TFrame2(TWinControl* owner) : TFrame(owner) {
    setupUi(this);
    PathField().SetColor(clBtnFace);
}

}  // namespace torvanel
