// The plotter's own expression engine. It has a tree apart from that of the parser component, so
// that plotting does not disturb a program's own formulas.
#pragma once

#include <cmath>

#include "components/formula/Engine.h"

namespace torvanel {

namespace Kgraphics {
// One tree for all of the plotter's engines.
inline Tree TreeRoot;
}  // namespace Kgraphics

class KParser : public FormulaEngine {
public:
    KParser()
        : FormulaEngine([](double base, double exponent) { return std::pow(base, exponent); }) {}

    AnsiString PreparedExpression;
    AnsiString ErgebnisString;
    using FormulaEngine::LandDot;

    // Expression stays as it was written.
    bool CreateTree() {
        PreparedExpression = Prepare();
        Kgraphics::TreeRoot = {};
        return MakeTree(&Kgraphics::TreeRoot, PreparedExpression);
    }

    long double Evaluate() {
        const long double value = Eval(&Kgraphics::TreeRoot);
        ErgebnisString = LongDoubleToStr(value);
        return value;
    }
};

}  // namespace torvanel
