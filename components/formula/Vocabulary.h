// The words of a formula: its operators, variables, constants and functions.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "components/formula/Engine.h"
#include "platform/core/Exception.h"

namespace torvanel {

// The lowest score splits. An operator takes over from an earlier one when its `test` is below the
// other's `kept`, so a chain splits at its last operator where `test` is below its own `kept`, and
// at its first where the two are equal.
struct FormulaOperator {
    char symbol;
    int test, kept;
};
inline constexpr FormulaOperator kOperators[] = {
    {'-', 1, 1}, {'+', 1, 2}, {'*', 2, 3}, {'/', 2, 3}, {'m', 2, 3}, {'^', 4, 4}, {'#', 8, 8},
};

struct FormulaVariable {
    std::string_view name;
    AnsiString FormulaEngine::*text;
};
inline constexpr FormulaVariable kVariables[] = {
    {"x", &FormulaEngine::X}, {"a", &FormulaEngine::A}, {"b", &FormulaEngine::B},
    {"c", &FormulaEngine::C}, {"d", &FormulaEngine::D},
};

struct FormulaConstant {
    std::string_view name;
    const char *whole, *decimals;
};
inline constexpr FormulaConstant kConstants[] = {{"pi", "3", "1415927"}, {"e", "2", "7182818"}};

struct FormulaFunction {
    std::string_view name;
    std::string_view code;
    long double (*apply)(long double);
};

inline long double NaturalLogarithm(long double x) {
    if (x > 0) return std::log(x);
    throw Exception("Log von X mit X <= 0");
}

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
    return found != std::end(kFormulaFunctions) ? found : nullptr;
}

}  // namespace torvanel
