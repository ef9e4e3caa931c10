#include "platform/core/Unicode.h"

#include <QList>
#include <QStringDecoder>

namespace torvanel {
namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F. The five of those that it leaves
// undefined keep their own number, so that every byte has a way back.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::u32string_view kSpecials = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char Encode(char32_t code) {
    if (code <= 0xFF && !IsSpecial(code)) return static_cast<char>(code);
    const std::size_t special = kSpecials.find(code);
    return special == std::u32string_view::npos ? '?' : static_cast<char>(kFirstSpecial + special);
}

}  // namespace

QString ToQString(const DisplayText& text) { return QString::fromStdString(text.Utf8()); }

AnsiString ToAnsi(const QString& text) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    std::string ansi;
    ansi.reserve(composed.size());
    QChar before;
    for (const QChar unit : composed) {
        // A pair of surrogates is one character, and one that the code page lacks.
        if (!before.isHighSurrogate() || !unit.isLowSurrogate()) ansi += Encode(unit.unicode());
        before = unit;
    }
    return AnsiString(std::move(ansi));
}

QString FromWindows1252(std::string_view bytes) {
    QString text = QString::fromLatin1(QByteArrayView(bytes));
    for (QChar& character : text) {
        const char32_t code = character.unicode();
        if (IsSpecial(code)) character = QChar(kSpecials[code - kFirstSpecial]);
    }
    return text;
}

QString FromUtf8OrWindows1252(std::string_view bytes) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(QByteArrayView(bytes));
    return decode.hasError() ? FromWindows1252(bytes) : text;
}

DisplayText::DisplayText(const AnsiString& text)
    : utf8_(FromWindows1252(text.View()).toStdString()) {}

DisplayText DisplayText::OfPath(const std::filesystem::path& path) {
    DisplayText shown;
    for (const std::filesystem::path& name : path) {
        if (!shown.utf8_.empty() && !shown.utf8_.ends_with('/')) shown.utf8_ += '/';
        shown.utf8_ += OfBytes(name.native()).utf8_;
    }
    return shown;
}

DisplayText DisplayText::OfBytes(std::string_view bytes) {
    DisplayText shown;
    shown.utf8_ = FromUtf8OrWindows1252(bytes).toStdString();
    return shown;
}

AnsiString DisplayText::Ansi() const { return ToAnsi(ToQString(*this)); }

}  // namespace torvanel
