// The functions that a formula can apply.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Exception.h"

namespace torvanel {

struct FormulaFunction {
    std::string_view name;
    std::string_view code;
    long double (*apply)(long double);
};

// NaN fails the comparison too, so it raises like 0 and negative numbers do.
inline long double NaturalLogarithm(long double x) {
    if (x > 0) return std::log(x);
    throw Exception("Log von X mit X <= 0");
}

// The angles are in radians, and sin, cos and tan are computed in double. The logarithm to base 10
// is a quotient of natural ones, about 4.605 / 2.303 = 2 for 100, and raises for the same
// arguments as ln. A code has to differ from the other codes, because the lookup takes the first
// match.
inline constexpr FormulaFunction kFormulaFunctions[] = {
    {"sin", "s", [](long double x) -> long double { return std::sin(static_cast<double>(x)); }},
    {"cos", "c", [](long double x) -> long double { return std::cos(static_cast<double>(x)); }},
    {"tan", "t", [](long double x) -> long double { return std::tan(static_cast<double>(x)); }},
    {"ln", "n", NaturalLogarithm},
    {"lg", "g", [](long double x) { return NaturalLogarithm(x) / std::log(10.0L); }},
    {"abs", "r", [](long double x) { return std::fabs(x); }},
};

// Null for a text that is no function's code.
inline const FormulaFunction* FunctionOfCode(const AnsiString& code) {
    const auto* found = std::ranges::find(kFormulaFunctions, code.View(), &FormulaFunction::code);
    // The end of the table must not be dereferenced, so it is turned into null.
    return found != std::end(kFormulaFunctions) ? found : nullptr;
}

}  // namespace torvanel
