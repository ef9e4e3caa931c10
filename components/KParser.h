// Parses a formula once, and evaluates it as often as its variables change.
#pragma once

#include "components/formula/Engine.h"
#include "platform/core/Component.h"

namespace torvanel {

class TKParser : public TComponent, public FormulaEngine {
public:
    explicit TKParser(TOwner* owner);

    // Replaces Expression by its prepared form and builds TreeRoot from it. After false there is
    // nothing to evaluate.
    bool CreateTree();
    // Evaluates TreeRoot with this parser's variables, and leaves the text in ErgebnisString.
    long double Evaluate();
    const AnsiString& ErgebnisString() const { return ergebnisString_; }

    using FormulaEngine::IsLongDouble;

private:
    AnsiString ergebnisString_;
};

namespace Kparser {

// One tree for all parsers: each evaluates the formula that any of them built last.
extern Tree TreeRoot;

void Register();

}  // namespace Kparser

}  // namespace torvanel
