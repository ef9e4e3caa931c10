#include "platform/Registry.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "platform/Unicode.h"

namespace torvanel {
namespace {

QString ConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString FileOf(const AnsiString& key) {
    QStringList levels = ToQString(key).split('\\', Qt::SkipEmptyParts);
    if (levels.size() > 1 && levels.first() == "Software") levels.removeFirst();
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

// A key may have one value without a name, which a settings file cannot hold as such.
QString EntryOf(const AnsiString& name) { return name.IsEmpty() ? "(Default)" : ToQString(name); }

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(const AnsiString& key, bool canCreate) {
    const QString file = FileOf(key);
    const bool isShellFolders = key == kShellFoldersKey;
    if (!canCreate && !isShellFolders && !QFile::exists(file)) return false;
    isShellFolders_ = isShellFolders;
    key_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    return true;
}

AnsiString TRegistry::ReadString(const AnsiString& name) const { return ToAnsi(Read(name)); }

std::filesystem::path TRegistry::ReadPath(const AnsiString& name) const {
    return QFile::encodeName(Read(name)).toStdString();
}

QString TRegistry::Read(const AnsiString& name) const {
    if (!key_) return {};
    const QVariant value =
        key_->value(EntryOf(name), isShellFolders_ ? ShellFolder(name) : QString());
    if (value.typeId() != QMetaType::QString) {
        throw ERegistryException("Invalid data type for '" + name + "'");
    }
    return value.toString();
}

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value) {
    if (key_) {
        const QString entry = EntryOf(name);
        const QVariant stored = key_->value(entry);
        key_->setValue(entry, ToQString(value));
        key_->sync();
        if (key_->status() == QSettings::NoError) return;

        // Qt remembers what it could not write, and would hand it to the next reader as stored.
        if (stored.isValid()) {
            key_->setValue(entry, stored);
        } else {
            key_->remove(entry);
        }
    }
    throw ERegistryException("Failed to set data for '" + name + "'");
}

}  // namespace torvanel
