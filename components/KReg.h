// Keeps a program's settings as named texts under the key Software\Firmenname\Programmname.
#pragma once

#include "platform/AnsiString.h"
#include "platform/Buttons.h"
#include "platform/Component.h"

namespace torvanel {

// Each call goes to the store; nothing is kept in between. A write that fails, and a value that is
// no text, raise ERegistryException.
class TKReg : public TComponent {
public:
    using TComponent::TComponent;

    AnsiString Programmname;
    // When empty, the key has no company level.
    AnsiString Firmenname;

    void Push(const AnsiString& name, const AnsiString& value) const;
    // The empty text for a value that was never written.
    AnsiString Pop(const AnsiString& name) const;

    void PushCheckBox(const AnsiString& name, const TCheckBox* box) const;
    // True only for a stored "1". The default is not consulted.
    bool PopCheckBox(const AnsiString& name, bool Default) const;

private:
    AnsiString SettingsKey() const;
};

namespace Kreg {
void Register();
}

}  // namespace torvanel
