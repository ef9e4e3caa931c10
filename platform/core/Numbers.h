// Numbers, and their way to text and back. Nothing here depends on the C library's current locale.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/core/Seam.h"

namespace torvanel {

// a × b / c, rounded to the nearest whole number, halves away from zero.
inline int MulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

AnsiString IntToStr(int value);

// The whole text as a decimal number, after leading white space. Raises EConvertError.
int StrToInt(const AnsiString& text);

// The decimal number that the text starts with, as atol reads it: 0 when there is none. A number
// beyond an int is held at the nearest one, so that it cannot wrap into a plausible value.
int LeadingInt(std::string_view text);

// That of the user's locale.
extern Seam<char()> DecimalSeparator;

// The whole text as a finite number, written with the decimal separator.
std::optional<double> TryStrToFloat(const AnsiString& text);

// At most 15 significant digits, with the decimal separator: 0.5, 1E20, 1.5E-7.
AnsiString FloatToStr(double value);

// The decimal number, written with ".", that the text starts with: 0 when there is none. Raises
// EConvertError for one that is too large for a long double.
long double LeadingLongDouble(std::string_view text);

// A magnitude as digits: `point` of them stand before the decimal point. For a value below 1 they
// start at the first that is not 0, and `point` is 0 or less; zero has a single 0 before its point.
struct FixedDigits {
    std::string digits;
    int point;
};

// Rounds a finite value to so many decimals, ties to even. Digits beyond the 19th are 0, and
// decimals that would make more than 40 digits are left out.
FixedDigits ToFixedDigits(double value, int decimals);

}  // namespace torvanel
