#include "platform/web/PageDecoding.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

constexpr qsizetype kHeadSize = 4096;

// The character set that a content type names, in lower case.
QString CharsetOfType(const QString& type) {
    const QRegularExpression parameter(R"((?<![\w-])charset\s*=\s*["']?\s*([\w.:-]+))");
    return parameter.match(type.toLower()).captured(1);
}

QString CharsetOfMetaAttributes(const QString& text) {
    const QRegularExpression attribute(
        R"re(([^\s/=]+)(?:\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S*)))?)re");
    QHash<QString, QString> values;
    for (const QRegularExpressionMatch& found : attribute.globalMatch(text)) {
        // Of two with one name, the first counts.
        values.insert(found.captured(1), values.value(found.captured(1), found.captured(2)));
    }
    if (values.contains("charset")) return CharsetOfType("charset=" + values["charset"]);
    return values["http-equiv"] == "content-type" ? CharsetOfType(values["content"]) : QString();
}

// What a page writes in a comment, a script or the value of an attribute declares nothing.
QString CharsetOfMetaElements(const QByteArray& head) {
    const QRegularExpression markup(
        R"(<!--.*?(?:-->|$)|<(script|style|title|textarea)[\s>].*?(?:</\1|$))"
        R"(|<(?<name>[a-z][^\s/>]*+)(?<attributes>(?:=\s*"[^"]*"|=\s*'[^']*'|[^>])*+)>)",
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(head).toLower();
    for (const QRegularExpressionMatch& tag : markup.globalMatch(text)) {
        if (tag.captured("name") != "meta") continue;
        const QString charset = CharsetOfMetaAttributes(tag.captured("attributes"));
        // A declaration that could be read a byte at a time is not itself in UTF-16.
        if (!charset.isEmpty()) return charset.startsWith("utf-16") ? "utf-8" : charset;
    }
    return {};
}

// Nothing for a character set that is unknown, or unfit for a page.
std::optional<QString> DecodeAs(const QString& charset, const QByteArray& bytes) {
    if (charset.isEmpty()) return std::nullopt;
    const QByteArray label = charset.toLatin1();
    QStringDecoder decode(label.constData());
    if (!decode.isValid()) return std::nullopt;

    // On the web each of these, under any of its names, means Windows-1252.
    if (QByteArrayList{"ISO-8859-1", "US-ASCII", "windows-1252"}.contains(decode.name())) {
        return FromWindows1252({bytes.data(), bytes.data() + bytes.size()});
    }
    // UTF-7 and its kin make markup of what looks like plain text.
    const QByteArray plain = "+ADw-&ADw-";
    if (!charset.startsWith("utf-16") && QString(decode(plain)) != plain) return std::nullopt;
    return decode(bytes);
}

}  // namespace

std::optional<QString> DecodePage(const QByteArray& bytes, const QByteArray& contentType) {
    if (!contentType.isEmpty() && !contentType.toLower().contains("html")) return std::nullopt;
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        return QStringDecoder(*marked)(bytes);
    }

    const QByteArray head = bytes.left(kHeadSize);
    QString charset = CharsetOfType(QString::fromLatin1(contentType));
    if (head.contains('\0') && !charset.startsWith("utf-16")) return std::nullopt;
    if (charset.isEmpty()) charset = CharsetOfMetaElements(head);

    if (auto source = DecodeAs(charset, bytes)) return source;
    return FromUtf8OrWindows1252({bytes.data(), bytes.data() + bytes.size()});
}

}  // namespace torvanel
