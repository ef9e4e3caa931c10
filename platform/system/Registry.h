// The user's settings, as named texts under keys. Each key is a file in the user's configuration
// folder: Software\torvanel\BRVTUN is torvanel/BRVTUN.conf there.
#pragma once

#include <filesystem>

#include <QString>

#include "platform/core/AnsiString.h"
#include "platform/core/Exception.h"

namespace torvanel {

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// The values of this key that are not stored are answered with the user's real desktop folders.
inline constexpr const char* kShellFoldersKey =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";

// The root of every key is HKEY_CURRENT_USER.
class TRegistry {
public:
    // False for a key that does not exist, unless it may be created, which its first value does.
    bool OpenKey(const AnsiString& key, bool canCreate);

    // The empty text for a missing value. Raises ERegistryException for one that is no text.
    AnsiString ReadString(const AnsiString& name) const;
    // The same for a value that names a folder, which does not pass through the code page.
    std::filesystem::path ReadPath(const AnsiString& name) const;
    // Replaces the key's file in one step. A failure changes nothing and raises ERegistryException.
    void WriteString(const AnsiString& name, const AnsiString& value);

private:
    QString Read(const AnsiString& name) const;

    // That of the open key, which is read anew for each value.
    QString file_;
    bool isShellFolders_ = false;
};

}  // namespace torvanel
