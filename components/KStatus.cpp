#include "components/KStatus.h"

#include "components/Palette.h"
#include "platform/core/Component.h"

namespace torvanel {

TKStatus::TKStatus(TWinControl* owner) : TStatusBar(owner) {
    ControlStyle.Include(csAcceptsControls);
}

void Kstatus::Register() { RegisterComponents<TKStatus>(kPalettePage); }

}  // namespace torvanel
