#include "platform/web/PageDecoding.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/Unicode.h"

namespace torvanel {
namespace {

constexpr qsizetype kHeadSize = 4096;

// The character set that the text names behind `lead`, in lower case.
QString CharsetIn(const QString& text, const QString& lead) {
    const QRegularExpression declaration(lead + R"(charset\s*=\s*["']?\s*([\w.:-]+))");
    return declaration.match(text.toLower()).captured(1);
}

QString CharsetOfMetaElement(const QByteArray& head) {
    const QRegularExpression comment("<!--.*?-->", QRegularExpression::DotMatchesEverythingOption);
    const QString charset = CharsetIn(QString::fromLatin1(head).remove(comment), R"(<meta\s[^>]*)");
    // A declaration that could be read a byte at a time is not itself in UTF-16.
    return charset.startsWith("utf-16") ? "utf-8" : charset;
}

// On the web, each of these names means Windows-1252.
bool MeansWindows1252(const QString& charset) {
    return QStringList{"windows-1252", "iso-8859-1", "latin1", "us-ascii", "ascii"}.contains(
        charset);
}

}  // namespace

std::optional<QString> DecodePage(const QByteArray& bytes, const QByteArray& contentType) {
    if (!contentType.isEmpty() && !contentType.toLower().contains("html")) return std::nullopt;
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        return QStringDecoder(*marked)(bytes);
    }

    const QByteArray head = bytes.left(kHeadSize);
    QString charset = CharsetIn(QString::fromLatin1(contentType), "");
    if (head.contains('\0') && !charset.startsWith("utf-16")) return std::nullopt;
    if (charset.isEmpty()) charset = CharsetOfMetaElement(head);

    const std::string_view view(bytes.data(), bytes.size());
    if (MeansWindows1252(charset)) return FromWindows1252(view);
    if (!charset.isEmpty()) {
        QStringDecoder decode(charset.toLatin1().constData());
        if (decode.isValid()) return decode(bytes);
    }
    return FromUtf8OrWindows1252(view);
}

}  // namespace torvanel
