// The expression engine behind the parser component and the plotter. It works on text alone: a
// formula is cleaned, its function names become one-letter codes, and it is cut at its weakest
// operator again and again until only numbers and names are left.
#pragma once

#include <memory>

#include "platform/core/AnsiString.h"

namespace torvanel {

struct Tree {
    // An operator, one of + - * / m ^ #, or the text of an operand.
    AnsiString Text;
    std::unique_ptr<Tree> Right;
    // Under "#", which applies a function, this is the function's code.
    std::unique_ptr<Tree> Left;
};

class FormulaEngine {
public:
    // Made of numbers, x a b c d pi e, + - * / mod ^, brackets, and sin cos tan ln lg abs.
    AnsiString Expression;
    // The most decimals that a result's text has.
    int Precision = 8;
    // The values of the variables, as texts. One may name a variable further on in this line.
    AnsiString X, A, B, C, D;
    // When not empty, it stands in for the decimal separator of the user's locale. A formula may
    // use either.
    AnsiString OverwriteDecimalSymbol;
    // Both "." and "," count as the decimal symbol.
    bool ConvertAllColonsAndDots = false;

    // From text to tree.

    void InitLandDot();
    // Removes the blanks.
    static AnsiString EntferneLeerzeichen(const AnsiString& s);
    // Removes one pair of brackets, if it encloses the whole text.
    static AnsiString EntferneKlammern(const AnsiString* s);
    // Replaces function names by their codes: "sin" by "s#", "mod" by "m".
    AnsiString WandleSinCosTanUm(const AnsiString& s) const;
    // Swaps the signs behind the first "-", so that a cut there is right: a-b+c is a-(b-c).
    static AnsiString Assiotiativitaet(const AnsiString& s);
    // Cuts at the weakest operator. All three results are empty when there is none.
    static void SplitLowest(AnsiString* left, AnsiString* right, AnsiString* op,
                            const AnsiString& s);
    // Whether the text is a leaf: a number, a variable, a constant or a function code.
    bool IsZahl(const AnsiString& s) const;
    // False for a text that is no formula, or one that is too long or too deep.
    bool MakeTree(Tree* node, const AnsiString& s) const;

    // From tree to number, and from number to text.

    // Raises Exception for a division by 0, a logarithm without a value, and a missing operand.
    // Other domain and range errors are silent, and give NaN or infinity.
    long double Eval(const Tree* node);
    long double StrToLongDouble(const AnsiString& s);
    AnsiString LongDoubleToStr(long double x);
    // Removes trailing decimal zeros, and then a trailing decimal symbol.
    AnsiString EntferneNullenUndPunkte(const AnsiString& s) const;
    // The remainder, with the sign of `a`. It is 0 when `b` is.
    static long double modl(long double a, long double b);

protected:
    using PowerFunction = double (*)(double base, double exponent);

    explicit FormulaEngine(PowerFunction power) : power_(power) {}
    ~FormulaEngine() = default;

    // The number test of IsZahl: only a number's one shortest spelling passes, so 3.5 but not 3.50.
    bool IsLongDouble(const AnsiString& s) const;
    // Expression in the form that MakeTree takes.
    AnsiString Prepare();

    // The decimal symbol in force.
    AnsiString LandDot;

private:
    bool Grow(Tree& node, int depth) const;
    long double EvalLeaf(const AnsiString& text);
    long double Combine(char op, long double left, long double right) const;

    PowerFunction power_;
};

}  // namespace torvanel
