/*
 * Parses and formats numbers so that the C library's current locale has no say: the strto
 * functions get a fixed "C" locale, and the rest goes through to_chars and from_chars.
 * DecimalSeparator enters only in TryStrToFloat and FloatToStr; the other functions read and write
 * "." alone. The StrTo functions take the whole text or refuse it, while the Leading ones stop at
 * the first character that does not fit.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include <QLocale>

#include "platform/core/Exception.h"
#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

// Made at the first call and kept until the process ends, so callers may hold the handle.
locale_t PlainLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// The smallest double has all of its significant digits within this many decimals.
constexpr int kMostDecimals = 350;

// The buffer has 308 + 350 + 8 = 666 places. The longest fixed text needs 309 digits, a point and
// kMostDecimals decimals, so precision must not exceed kMostDecimals.
std::string Format(double value, std::chars_format format, int precision) {
    std::array<char, DBL_MAX_10_EXP + kMostDecimals + 8> text;
    return {text.data(), std::to_chars(text.begin(), text.end(), value, format, precision).ptr};
}

// The text must contain an "e". From "1.5e-07" this takes "-07" and gives -7.
int ExponentOf(const std::string& scientific) {
    return LeadingInt(scientific.substr(scientific.find('e') + 1));
}

char SystemDecimalSeparator() {
    static const char separator = [] {
        // A separator that is longer than one character, or that the code page lacks, gives way to
        // ".".
        const AnsiString text = ToAnsi(QLocale::system().decimalPoint());
        return text.Length() == 1 && text != "?" ? text.View().front() : '.';
    }();
    return separator;
}

}  // namespace

AnsiString IntToStr(int value) { return AnsiString(std::to_string(value)); }

int StrToInt(const AnsiString& text) {
    char* end = nullptr;
    const long long value = strtoll_l(text.c_str(), &end, 10, PlainLocale());
    // An empty text leaves end at the terminator, as a complete number would, hence its own test.
    // strtoll_l holds a number too large for it at its limit, which does not fit an int either and
    // so raises.
    if (text.IsEmpty() || *end != '\0' || !std::in_range<int>(value)) {
        throw EConvertError("'" + text + "' is not a valid integer value");
    }
    return static_cast<int>(value);
}

int LeadingInt(std::string_view text) {
    // The copy supplies the terminating zero that a string_view need not have. "12abc" gives 12,
    // and "99999999999" gives 2147483647.
    const long long value = strtoll_l(std::string(text).c_str(), nullptr, 10, PlainLocale());
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

decltype(DecimalSeparator) DecimalSeparator(SystemDecimalSeparator);

std::optional<double> TryStrToFloat(const AnsiString& text) {
    const char separator = DecimalSeparator();
    std::string plain(text.View());
    // With "," as the separator, "1.5" must be refused here, because the replacement below turns
    // "1,5" into that same text.
    if (separator != '.' && plain.find('.') != std::string::npos) return std::nullopt;
    std::ranges::replace(plain, separator, '.');

    double value = 0;
    const char* const end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away. Blanks at either end and
    // a leading "+" are refused too.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

AnsiString FloatToStr(double value) {
    // The comparison turns negative zero into plain 0, which would otherwise come out as "-0".
    std::string text = Format(value == 0 ? 0 : value, std::chars_format::general, 15);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        // to_chars writes "1e+20" and "1.5e-07"; going through an int drops the plus sign and the
        // leading zeros.
        text = text.substr(0, e) + 'E' + std::to_string(ExponentOf(text));
    }
    std::ranges::replace(text, '.', DecimalSeparator());
    return AnsiString(std::move(text));
}

long double LeadingLongDouble(std::string_view text) {
    // Without the letters that would let strtold read "inf", "nan" or a hexadecimal number.
    const std::string decimal(text.substr(0, text.find_first_not_of("0123456789.+-eE \t\n\v\f\r")));
    const long double value = strtold_l(decimal.c_str(), nullptr, PlainLocale());
    // With the letters of "inf" cut off above, an infinite result can only mean overflow.
    if (std::isinf(value)) {
        throw EConvertError("'" + AnsiString(text) + "' is not a valid floating point value");
    }
    return value;
}

FixedDigits ToFixedDigits(double value, int decimals) {
    constexpr int kSignificant = 19;
    constexpr int kLongest = 40;
    decimals = std::clamp(decimals, 0, kMostDecimals);

    std::string digits = Format(std::fabs(value), std::chars_format::fixed, decimals);
    std::erase(digits, '.');
    if (const std::size_t first = digits.find_first_not_of('0'); first != std::string::npos) {
        digits.erase(0, first);
    }
    // For 0.05 with 3 decimals, "0.050" becomes "50" and point is 2 - 3 = -1. A zero keeps its
    // digits: "0.00" becomes "000", with point 1.
    int point = static_cast<int>(digits.size()) - decimals;

    if (digits.size() > kSignificant && digits.front() != '0') {
        // Starts again from the value, so that it is rounded only once. 1234.5 with 20 decimals
        // has 24 digits; here it becomes "1.234500000000000000e+03", so point is 4, and the resize
        // cuts the exponent off behind the 19 digits.
        digits = Format(std::fabs(value), std::chars_format::scientific, kSignificant - 1);
        point = ExponentOf(digits) + 1;
        std::erase(digits, '.');
        digits.resize(kSignificant);
    }
    // The example above is filled with zeros to 4 + 20 = 24 digits. Digits before the point all
    // stay, even beyond 40; only decimals are dropped.
    digits.resize(std::min(point + decimals, std::max(point, kLongest)), '0');
    return {std::move(digits), point};
}

}  // namespace torvanel
