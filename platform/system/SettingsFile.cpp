#include "platform/system/SettingsFile.h"

#include <QRegularExpression>
#include <QStringList>

namespace torvanel {
namespace {

using Match = QRegularExpressionMatch;

// A backslash and one of the letters stands for the character below it.
constexpr QStringView kEscapeLetters = u"abfnrtv\"\\'?";
constexpr QStringView kEscapedCharacters = u"\a\b\f\n\r\t\v\"\\'?";

QString Replaced(const QString& text, const char* pattern, auto replacement) {
    QString result;
    qsizetype done = 0;
    for (const Match& match : QRegularExpression(pattern).globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done) + replacement(match);
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

QString CharacterOf(const QString& digits, int base) {
    return QChar(static_cast<char16_t>(digits.toUInt(nullptr, base)));
}

QString CodeOf(QChar character, int digits) {
    return QString::number(character.unicode(), 16).toUpper().rightJustified(digits, '0');
}

QString ReadName(QString written) {
    return Replaced(written.replace('\\', '/'), "%(?|U([[:xdigit:]]{4})|([[:xdigit:]]{2}))",
                    [](const Match& escape) { return CharacterOf(escape.captured(1), 16); });
}

QString WrittenName(const QString& name) {
    return Replaced(name, R"([^\w.-])", [](const Match& other) {
        const QChar character = other.captured().at(0);
        return character.unicode() <= 0xFF ? '%' + CodeOf(character, 2)
                                           : "%U" + CodeOf(character, 4);
    });
}

// What the names in a section begin with.
QString PrefixOf(const QString& section) {
    if (section.toLower() == "general") return {};
    return (section.toLower() == "%general" ? section.mid(1) : ReadName(section)) + '/';
}

QString Unescaped(const QString& value) {
    return Replaced(value, R"("|\\(?:x([[:xdigit:]]+)|([0-7]+)|(.)))", [](const Match& mark) {
        if (mark.hasCaptured(1)) return CharacterOf(mark.captured(1), 16);
        if (mark.hasCaptured(2)) return CharacterOf(mark.captured(2), 8);
        const qsizetype letter =
            mark.hasCaptured(3) ? kEscapeLetters.indexOf(mark.captured(3)) : -1;
        return letter < 0 ? QString() : QString(kEscapedCharacters[letter]);
    });
}

QString Escaped(const QString& text) {
    QString value = Replaced(text, R"([\a\x08\f\n\r\t\x0B"\\])", [](const Match& special) {
        return QString('\\') + kEscapeLetters[kEscapedCharacters.indexOf(special.captured())];
    });
    // Digits that follow a code would be read as a part of it, so they become codes too.
    value = Replaced(value, R"([\x00-\x1F][[:xdigit:]]*)", [](const Match& run) {
        QString codes;
        for (const QChar character : run.captured()) codes += "\\x" + CodeOf(character, 1);
        return codes;
    });
    const bool needsQuotes =
        value != value.trimmed() || value.contains(QRegularExpression("[;,=]"));
    return needsQuotes ? '"' + value + '"' : value;
}

}  // namespace

SettingsFile::SettingsFile(const QByteArray& bytes) {
    // A value ends with its line, or at a ";" that is not quoted.
    const QRegularExpression entry(
        R"(^[ \t]*(?:\[(?<section>[^\]\n]*)\])"
        R"(|(?<name>[^;=\n]*)=(?<value>(?:\\.|"(?:\\.|[^"\n])*+"|[^;\n])*+)))",
        QRegularExpression::MultilineOption);
    const auto part = [](const Match& line, const char* name) {
        return QString::fromUtf8(line.captured(name).toUtf8().trimmed());
    };

    QString prefix;
    for (const Match& line : entry.globalMatch(QString::fromUtf8(bytes))) {
        if (line.hasCaptured("section")) {
            prefix = PrefixOf(part(line, "section"));
        } else {
            values_[prefix + ReadName(part(line, "name"))] = part(line, "value");
        }
    }
}

std::optional<QString> SettingsFile::Text(const QString& name) const {
    const QRegularExpression list(R"(^(?:\\.|"(?:\\.|[^"])*+"|[^,])*+,)");
    const QRegularExpression typed(R"(^@(?:ByteArray|DateTime|Invalid|Point|Rect|Size|Variant)\()");
    const QString& value = values_.at(name);
    const QString text = Unescaped(value);
    if (value.contains(list) || (text.contains(typed) && text.endsWith(')'))) return std::nullopt;

    if (const QString wrapper = "@String("; text.startsWith(wrapper) && text.endsWith(')')) {
        return text.sliced(wrapper.size()).chopped(1);
    }
    return text.startsWith("@@") ? text.sliced(1) : text;
}

void SettingsFile::SetText(const QString& name, const QString& text) {
    values_[name] = Escaped(text.startsWith('@') ? '@' + text : text);
}

QByteArray SettingsFile::Bytes() const {
    QString text = "[General]\n";
    for (const auto& [name, value] : values_) text += WrittenName(name) + '=' + value + '\n';
    return text.toUtf8();
}

}  // namespace torvanel
