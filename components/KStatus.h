// A status bar on which other controls can be placed.
#pragma once

#include "platform/controls/Panels.h"

namespace torvanel {

class TKStatus : public TStatusBar {
public:
    explicit TKStatus(TWinControl* owner = nullptr);
};

namespace Kstatus {
void Register();
}

}  // namespace torvanel
