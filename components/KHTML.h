// Opens web addresses on the desktop.
#pragma once

#include "platform/AnsiString.h"
#include "platform/Component.h"

namespace torvanel {

class TKHTML : public TComponent {
public:
    using TComponent::TComponent;

    // Opens the address in the user's own program for it. A failure is silent.
    void CallExternUrl(const AnsiString& address) const;
};

namespace Khtml {
void Register();
}

}  // namespace torvanel
