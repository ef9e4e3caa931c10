#include "platform/system/Registry.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/core/Unicode.h"
#include "platform/system/File.h"
#include "platform/system/SettingsFile.h"

namespace torvanel {
namespace {

QString ConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString FileOf(const AnsiString& key) {
    QStringList levels = ToQString(key).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    if (levels.size() > 1 && levels.first() == "Software") levels.removeFirst();
    // As a level of a key, ".." is a name like any other.
    if (!levels.isEmpty())
        std::replace(levels.begin(), levels.end() - 1, QString(".."), QString("%2E%2E"));
    return ConfigFolder() + '/' + levels.join('/') + ".conf";
}

QString ShellFolder(const AnsiString& name) {
    constexpr struct {
        const char* name;
        QStandardPaths::StandardLocation location;
        const char* below = "";
    } kFolders[] = {
        {"AppData", QStandardPaths::GenericDataLocation},
        {"Cache", QStandardPaths::GenericCacheLocation},
        {"Desktop", QStandardPaths::DesktopLocation},
        {"Fonts", QStandardPaths::FontsLocation},
        {"Personal", QStandardPaths::DocumentsLocation},
        {"Programs", QStandardPaths::ApplicationsLocation},
        {"Startup", QStandardPaths::GenericConfigLocation, "/autostart"},
    };
    for (const auto& folder : kFolders) {
        if (name == folder.name)
            return QStandardPaths::writableLocation(folder.location) + folder.below;
    }
    return {};
}

// A key may have one value without a name. It is stored under a name, and those that could be
// taken for that one make way.
QString EntryOf(const AnsiString& name) {
    const QString nameless = "(Default)";
    const QString entry = ToQString(name);
    if (entry.startsWith(nameless)) return entry + '_';
    return entry.isEmpty() ? nameless : entry;
}

// Nothing for a file that is there but cannot be read.
std::optional<SettingsFile> Load(const QString& path) {
    QFile file(path);
    if (!file.exists()) return SettingsFile({});
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) return std::nullopt;
    return SettingsFile(bytes);
}

bool Store(const QString& path, const QString& entry, const QString& text) {
    // Locked, or a value that another process stores meanwhile would be lost.
    QLockFile lock(path + ".lock");
    if (!QDir().mkpath(QFileInfo(path).path()) || !lock.lock()) return false;
    std::optional<SettingsFile> settings = Load(path);
    if (!settings) return false;
    settings->SetText(entry, text);
    return ReplaceFile(QFile::encodeName(path).toStdString(), settings->Bytes().toStdString());
}

}  // namespace

bool TRegistry::OpenKey(const AnsiString& key, bool canCreate) {
    const QString file = FileOf(key);
    const bool isShellFolders = key == kShellFoldersKey;
    if (!canCreate && !isShellFolders && !QFile::exists(file)) return false;
    isShellFolders_ = isShellFolders;
    file_ = file;
    return true;
}

AnsiString TRegistry::ReadString(const AnsiString& name) const { return ToAnsi(Read(name)); }

std::filesystem::path TRegistry::ReadPath(const AnsiString& name) const {
    return QFile::encodeName(Read(name)).toStdString();
}

QString TRegistry::Read(const AnsiString& name) const {
    const std::optional<SettingsFile> settings = Load(file_);
    const QString entry = EntryOf(name);
    if (!settings || !settings->Has(entry)) return isShellFolders_ ? ShellFolder(name) : QString();
    if (const std::optional<QString> text = settings->Text(entry)) return *text;
    throw ERegistryException("Invalid data type for '" + name + "'");
}

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value) {
    if (file_.isEmpty() || !Store(file_, EntryOf(name), ToQString(value))) {
        throw ERegistryException("Failed to set data for '" + name + "'");
    }
}

}  // namespace torvanel
