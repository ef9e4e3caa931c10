#include "components/KParser.h"

#include <cmath>

#include "components/Palette.h"
#include "platform/core/Exception.h"

namespace torvanel {
namespace {

// Our C library answers a bad power with NaN. This is for a run time that is set to raise.
double PowerWithOwnMessage(double base, double exponent) {
    try {
        return std::pow(base, exponent);
    } catch (const Exception&) {
        throw Exception("Kein negativer Ausdruck unter Wurzel erlaubt.");
    }
}

}  // namespace

Tree Kparser::TreeRoot;

TKParser::TKParser(TOwner* owner) : TComponent(owner), FormulaEngine(PowerWithOwnMessage) {}

bool TKParser::CreateTree() {
    Expression = Prepare();
    Kparser::TreeRoot = {};
    return MakeTree(&Kparser::TreeRoot, Expression);
}

long double TKParser::Evaluate() {
    const long double value = Eval(&Kparser::TreeRoot);
    ergebnisString_ = LongDoubleToStr(value);
    return value;
}

void Kparser::Register() { RegisterComponents<TKParser>(kPalettePage); }

}  // namespace torvanel
