// The half of the engine that makes a number of a tree, and a text of the number.
#include <algorithm>
#include <cmath>
#include <string>

#include "components/formula/Engine.h"
#include "components/formula/Vocabulary.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace torvanel {
namespace {

// The length is tested first because front() needs a character.
bool IsOperator(const AnsiString& text) {
    return text.Length() == 1 &&
           std::ranges::count(kOperators, text.View().front(), &FormulaOperator::symbol) != 0;
}

AnsiString WithPointFor(char symbol, const AnsiString& number) {
    std::string text(number.View());
    std::ranges::replace(text, symbol, '.');
    return AnsiString(std::move(text));
}

}  // namespace

// Walks the tree from the bottom up, the right operand before the left, so when both would raise,
// the error of the right one is reported.
long double FormulaEngine::Eval(const Tree* node) {
    if (!IsOperator(node->Text)) return EvalLeaf(node->Text);
    // MakeTree can hand over a tree that it could not finish: "(+)*3" leaves a "+" without
    // operands on the left.
    if (!node->Left || !node->Right) throw Exception("Operand von " + node->Text + " fehlt");

    const long double right = Eval(node->Right.get());
    if (node->Text == "#") {
        // The left side of "#" is a code and no number, so it is looked up and not evaluated. This
        // matters for "c", which is the code of cos and also a variable.
        const FormulaFunction* function = FunctionOfCode(node->Left->Text);
        return function ? function->apply(right) : 0;
    }
    return Combine(node->Text.View().front(), Eval(node->Left.get()), right);
}

// A number keeps the decimal symbol that it was built with, which need not be the one in force.
long double FormulaEngine::EvalLeaf(const AnsiString& text) {
    const std::size_t afterDigits = text.View().find_first_not_of("-0123456789E");
    // Names such as x or pi differ at position 0 and whole numbers nowhere, so both pass
    // unchanged. In "3,5" the comma at position 1 becomes a point.
    const bool isFraction = afterDigits != 0 && afterDigits != std::string_view::npos;
    return StrToLongDouble(isFraction ? WithPointFor(text.View()[afterDigits], text) : text);
}

long double FormulaEngine::Combine(char op, long double left, long double right) const {
    switch (op) {
        case '+': return left + right;
        case '-': return left - right;
        // A zero factor wins even over infinity or NaN, where the plain product would be NaN.
        case '*': return left == 0 || right == 0 ? 0 : left * right;
        case '/':
            if (right == 0) throw Exception("Division durch 0");
            return left / right;
        case 'm': return modl(left, right);
        // Only "^" arrives here from a built tree, since Eval deals with "#" itself.
        default: return power_(static_cast<double>(left), static_cast<double>(right));
    }
}

long double FormulaEngine::StrToLongDouble(const AnsiString& s) {
    InitLandDot();
    AnsiString text = s;
    // One pass in the order x, a, b, c, d, so a value is followed only to a later variable: with X
    // = "a" and A = "5", x gives 5. The constants come afterwards, so a variable may also hold
    // "pi".
    for (const auto& [name, variable] : kVariables) {
        if (AnsiSameText(text.View(), name)) text = this->*variable;
    }
    for (const auto& [name, whole, decimals] : kConstants) {
        if (AnsiSameText(text.View(), name)) text = whole + LandDot + decimals;
    }
    if (ConvertAllColonsAndDots) text = WithPointFor(',', text);
    if (LandDot.Length() == 1) text = WithPointFor(LandDot.View().front(), text);

    try {
        return LeadingLongDouble(text.View());
    } catch (const Exception&) {
        // The message shows the text after substitution: the variable's value and not its name.
        throw Exception(text + " kann nicht in eine Zahl umgewandelt werden! (STD)");
    }
}

long double FormulaEngine::modl(long double a, long double b) {
    if (b == 0) return 0;
    // The rounded quotient makes 1 mod 0.1 the 0 that people expect, where the exact remainder of
    // the binary values is almost 0.1. But a large quotient leaves no digits for the remainder.
    const long double quotient = std::trunc(a / b);
    // A quotient of 0 goes to fmod as well, because b * 0 is NaN for an infinite b, while fmod
    // then gives a. For -7 mod 3 the quotient is -2 and the result -7 + 6 = -1.
    const bool isSmall = quotient != 0 && std::fabs(quotient) < 0x1p31L;
    return isSmall ? a - b * quotient : std::fmod(a, b);
}

AnsiString FormulaEngine::LongDoubleToStr(long double x) {
    InitLandDot();
    const auto value = static_cast<double>(x);
    if (std::isnan(value)) return "NAN";
    const AnsiString sign = x < 0 ? "-" : "";
    if (std::isinf(value)) return sign + "INF";

    auto [digits, point] = ToFixedDigits(value, Precision);
    // A point before the first digit needs zeros in front: digits "5" with point -1 become "005",
    // and then "0.05" once the symbol is put in at 1.
    if (point < 1) {
        digits.insert(0, 1 - point, '0');
        point = 1;
    }
    digits.insert(point, LandDot.View());
    return sign + EntferneNullenUndPunkte(AnsiString(std::move(digits)));
}

AnsiString FormulaEngine::EntferneNullenUndPunkte(const AnsiString& s) const {
    std::string_view text = s.View();
    const std::string_view symbol = LandDot.View();
    // Without a decimal symbol the zeros at the end carry value: 100 must not become 1.
    if (symbol.size() != 1 || text.find(symbol) == std::string_view::npos) return s;

    while (text.ends_with('0')) text.remove_suffix(1);
    // "3.000" has shrunk to "3." by now and becomes "3", while "2.500" has stopped at "2.5".
    if (text.ends_with(symbol)) text.remove_suffix(1);
    return (text.starts_with(symbol) ? "0" : "") + AnsiString(text);
}

}  // namespace torvanel
