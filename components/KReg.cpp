#include "components/KReg.h"

#include "components/Palette.h"
#include "platform/Registry.h"

namespace torvanel {

void TKReg::Push(const AnsiString& name, const AnsiString& value) const {
    TRegistry registry;
    registry.OpenKey(SettingsKey(), true);
    registry.WriteString(name, value);
}

AnsiString TKReg::Pop(const AnsiString& name) const {
    TRegistry registry;
    return registry.OpenKey(SettingsKey(), false) ? registry.ReadString(name) : AnsiString();
}

void TKReg::PushCheckBox(const AnsiString& name, const TCheckBox* box) const {
    Push(name, box->Checked() ? "1" : "0");
}

bool TKReg::PopCheckBox(const AnsiString& name, bool /*Default*/) const { return Pop(name) == "1"; }

AnsiString TKReg::SettingsKey() const {
    return "Software\\" + (Firmenname.IsEmpty() ? Programmname : Firmenname + "\\" + Programmname);
}

void Kreg::Register() { RegisterComponents<TKReg>(kPalettePage); }

}  // namespace torvanel
