// Keeps a program's settings as named texts under the key Software\Firmenname\Programmname, and
// tells where the program's and the user's folders are.
#pragma once

#include <filesystem>

#include "components/registry/Groups.h"
#include "platform/controls/Buttons.h"
#include "platform/core/AnsiString.h"
#include "platform/core/Component.h"

namespace torvanel {

// Each call goes to the store; nothing is kept in between. A write that fails, and a value that is
// no text, raise ERegistryException.
class TKReg : public TComponent, public GroupValues<TKReg, 2, 3, 4, 5, 6, 7, 8, 9, 10> {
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

    // A folder ends in a separator, or is empty when there is none.
    using Folder = std::filesystem::path;
    Folder AppDir() const;
    Folder GetShellFolder(const AnsiString& name) const;
    Folder GetDirCache() const { return GetShellFolder("Cache"); }
    Folder GetDirDesktop() const { return GetShellFolder("Desktop"); }
    Folder GetDirFavorites() const { return GetShellFolder("Favorites"); }
    Folder GetDirFonts() const { return GetShellFolder("Fonts"); }
    Folder GetDirNetHood() const { return GetShellFolder("NetHood"); }
    Folder GetDirPersonal() const { return GetShellFolder("Personal"); }
    Folder GetDirPrograms() const { return GetShellFolder("Programs"); }
    Folder GetDirSendTo() const { return GetShellFolder("SendTo"); }
    Folder GetDirStartMenu() const { return GetShellFolder("Start Menu"); }
    Folder GetDirStartup() const { return GetShellFolder("Startup"); }
    Folder GetDirAppData() const { return GetShellFolder("AppData"); }
    Folder GetDirQuickLaunch() const;

    // Whether the text begins with a digit.
    static bool IsInt(const AnsiString& text);

private:
    AnsiString SettingsKey() const;
};

namespace Kreg {
void Register();
}

}  // namespace torvanel
