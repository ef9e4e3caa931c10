/*
 * Keeps a program's settings as text in the registry, and finds folders of the system and of the
 * program. Push and Pop share the key that SettingsKey builds. Push creates it when needed, while
 * Pop only opens it, so reading adds nothing and a missing key gives the empty text.
 */
#include "components/KReg.h"

#include "components/Palette.h"
#include "platform/system/Registry.h"
#include "platform/system/Shell.h"

namespace torvanel {
namespace {

constexpr const char* kQuickLaunchKey =
    R"(Software\Microsoft\Windows\CurrentVersion\GrpConv\MapGroups)";

TKReg::Folder ReadFolder(const AnsiString& key, const AnsiString& name) {
    TRegistry registry;
    // Appending nothing adds the separator where it is missing, and leaves an empty path empty.
    return registry.OpenKey(key, false) ? registry.ReadPath(name) / "" : TKReg::Folder();
}

}  // namespace

void TKReg::Push(const AnsiString& name, const AnsiString& value) const {
    TRegistry registry;
    registry.OpenKey(SettingsKey(), true);
    registry.WriteString(name, value);
}

AnsiString TKReg::Pop(const AnsiString& name) const {
    TRegistry registry;
    return registry.OpenKey(SettingsKey(), false) ? registry.ReadString(name) : AnsiString();
}

// Stores the same "1" that PopCheckBox compares with.
void TKReg::PushCheckBox(const AnsiString& name, const TCheckBox* box) const {
    Push(name, box->Checked() ? "1" : "0");
}

bool TKReg::PopCheckBox(const AnsiString& name, bool /*Default*/) const { return Pop(name) == "1"; }

// remove_filename keeps the last separator, so a file name can be appended directly, as with the
// folders from ReadFolder.
TKReg::Folder TKReg::AppDir() const { return GetModuleFileNameA().remove_filename(); }

TKReg::Folder TKReg::GetShellFolder(const AnsiString& name) const {
    return ReadFolder(kShellFoldersKey, name);
}

TKReg::Folder TKReg::GetDirQuickLaunch() const {
    return ReadFolder(kQuickLaunchKey, "Quick Launch");
}

bool TKReg::IsInt(const AnsiString& text) { return text.View().find_first_of("0123456789") == 0; }

// Built anew in each call, so both names must be set before the first Push or Pop. "F" and "P"
// give Software\F\P, and an empty Firmenname gives Software\P.
AnsiString TKReg::SettingsKey() const {
    return "Software\\" + (Firmenname.IsEmpty() ? Programmname : Firmenname + "\\" + Programmname);
}

void Kreg::Register() { RegisterComponents<TKReg>(kPalettePage); }

}  // namespace torvanel
