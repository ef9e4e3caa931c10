// Named texts in the INI format of Qt's settings files.
//
// QSettings itself will not do. It folds different names into one, and it keeps what it could not
// write for the whole process, to write it when somebody next reads.
#pragma once

#include <map>
#include <optional>

#include <QByteArray>
#include <QString>

namespace torvanel {

class SettingsFile {
public:
    explicit SettingsFile(const QByteArray& bytes);

    bool Has(const QString& name) const { return values_.contains(name); }
    // Nothing for a value of another type, such as a list. The name must be there.
    std::optional<QString> Text(const QString& name) const;
    void SetText(const QString& name, const QString& text);

    QByteArray Bytes() const;

private:
    // As they stand in the file, so that one of any type is written back as it was.
    std::map<QString, QString> values_;
};

}  // namespace torvanel
