#include <cmath>
#include <random>

#include "components/KGraphics.h"
#include "components/KParser.h"
#include "platform/core/Numbers.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

// Every node in brackets of its own.
AnsiString Written(const Tree& node) {
    return node.Left ? "(" + Written(*node.Left) + node.Text + Written(*node.Right) + ")"
                     : node.Text;
}

AnsiString Repeated(const char* text, int count) {
    AnsiString repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

class Parser : public testing::Test {
protected:
    bool Builds(const AnsiString& formula) {
        parser.Expression = formula;
        return parser.CreateTree();
    }

    AnsiString Result(const AnsiString& formula) {
        if (!Builds(formula)) return "refused";
        parser.Evaluate();
        return parser.ErgebnisString();
    }

    TKParser parser{nullptr};
    char separator = '.';

private:
    decltype(DecimalSeparator)::Replacement locale_ =
        DecimalSeparator.Replace([this] { return separator; });
};

TEST_F(Parser, BuildsTheseTrees) {
    const std::pair<const char*, const char*> cases[] = {
        {"x", "x"},
        {"-x", "(0-x)"},
        {"2*(-3)", "(2*-3)"},
        {"a-b+c", "(a-(b-c))"},
        {"a-b-c", "(a-(b+c))"},
        {"a+b+c", "((a+b)+c)"},
        {"a*b+c*d", "((a*b)+(c*d))"},
        {"a/b*c", "((a/b)*c)"},
        {"10 MOD 4*2", "((10m4)*2)"},
        {"2^3^2", "(2^(3^2))"},
        {"(Sin(X)^2)", "((s#X)^2)"},
        {"(x)*(1E20)", "(x*1E20)"},
        {"1+(1.5E-7)", "(1+1.5E-7)"},
    };
    for (const auto& [formula, tree] : cases) {
        EXPECT_TRUE(Builds(formula)) << formula;
        EXPECT_EQ(Written(Kparser::TreeRoot), tree);
    }
}

TEST_F(Parser, RefusesTheseFormulas) {
    for (const char* formula :
         {"",   "y",     "*5",   "5-",   "2*-3",   "2^-1",     "3.50",      "007",
          ".5", "1e3",   "0,5",  "inf",  "1.5E-7", "x-1.5E+7", "((x))+1",   "((x+1))",
          "(x", "x\t+1", "1+-2", "1-+2", "-+2",    "10-+x",    "2*(1- +2)", "1-2+-+3"}) {
        EXPECT_FALSE(Builds(formula)) << formula;
    }
}

TEST_F(Parser, EnormousFormulaIsRefusedButALongSumIsNot) {
    EXPECT_EQ(Result(Repeated("1.25*abs(2)+", 500) + "0"), "1250");
    for (const int count : {4000, 200'000}) {
        EXPECT_FALSE(Builds(Repeated("1+", count) + "1"));
        EXPECT_FALSE(Builds(Repeated("1*(", count) + "1" + Repeated(")", count)));
    }
}

TEST_F(Parser, GivesTheseResults) {
    const std::pair<const char*, const char*> cases[] = {
        {"6/2+3*4", "15"},    {"2*6/3*4", "16"},
        {"6/2*0", "0"},       {"-7 mod 3", "-1"},
        {"5.5 mod 2", "1.5"}, {"5 mod 0", "0"},
        {"1 mod 0.1", "0"},   {"1E20 mod 7", "2"},
        {"lg(1000)", "3"},    {"pi", "3.1415927"},
        {"E", "2.7182818"},   {"s", "0"},
        {"(-8)^0.5", "NAN"},  {"10^400", "INF"},
        {"-10^400", "-INF"},  {"0*10^400", "0"},
        {"1-2+-3", "-4"},     {"-+-+2", "2"},
        {"100", "100"},       {"1/20", "0.05"},
        {"-10^(-9)", "-0"},   {"2^150", "1427247692705959881000000000000000000000000000"},
    };
    for (const auto& [formula, result] : cases) EXPECT_EQ(Result(formula), result) << formula;
}

TEST_F(Parser, PrecisionRoundsTiesToEven) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {3, "2/3", "0.667"}, {0, "2.5", "2"},    {0, "3.5", "4"},
        {-2, "0.4", "0"},    {2, "9.999", "10"}, {1'000'000'000, "0.1", "0.1000000000000000056"}};
    for (const auto& [precision, formula, result] : cases) {
        parser.Precision = precision;
        EXPECT_EQ(Result(formula), result);
    }
}

TEST_F(Parser, ErrorsAreRaisedAndLeaveTheLastResult) {
    EXPECT_EQ(Result("7"), "7");
    parser.D = "1e99999";
    const std::pair<const char*, const char*> cases[] = {
        {"ln(0)+1/0", "Division durch 0"},
        {"ln(0)", "Log von X mit X <= 0"},
        {"lg(-1)", "Log von X mit X <= 0"},
        {"d", "1e99999 kann nicht in eine Zahl umgewandelt werden! (STD)"},
        {"1+(-)", "Operand von - fehlt"},
    };
    for (const auto& [formula, message] : cases) {
        Builds(formula);
        EXPECT_THAT([&] { parser.Evaluate(); }, Raises(message));
    }
    EXPECT_EQ(parser.ErgebnisString(), "7");
}

TEST_F(Parser, VariablesAreTextsThatMayNameALaterOne) {
    parser.X = "A";
    parser.A = " 12abc";
    parser.B = "x";
    parser.C = "0x10";
    parser.D = "pi";
    const std::pair<const char*, const char*> cases[] = {
        {"x", "12"}, {"b", "0"}, {"c", "0"}, {"d", "3.1415927"}};
    for (const auto& [formula, result] : cases) EXPECT_EQ(Result(formula), result) << formula;
}

TEST_F(Parser, DecimalSymbolIsTheLocalesUnlessOverwritten) {
    separator = ',';
    parser.X = "1.5";
    parser.A = "1,5";
    EXPECT_EQ(Result("x+a+0,25"), "3,25");
    EXPECT_EQ(Result("0.25"), "refused");
    parser.ConvertAllColonsAndDots = true;
    EXPECT_EQ(Result("0.25"), "0,25");

    parser.ConvertAllColonsAndDots = false;
    parser.OverwriteDecimalSymbol = ".";
    EXPECT_EQ(Result("a"), "1");
    EXPECT_EQ(Result("0,25"), "0.25");
    EXPECT_EQ(Result("0.25+0,5"), "0.75");

    separator = '.';
    parser.OverwriteDecimalSymbol = ",";
    parser.ConvertAllColonsAndDots = true;
    EXPECT_EQ(Result("0,50"), "refused");
    EXPECT_EQ(Result("0,5+1.25"), "1,75");
    EXPECT_EQ(TKParser(nullptr).Evaluate(), 1.75) << "by a parser with another symbol";
}

TEST_F(Parser, ParsersShareOneTreeAndThePlottersEnginesAnother) {
    TKParser other(nullptr);
    KParser plotters;
    parser.X = plotters.X = "3";
    ASSERT_TRUE(Builds("abs(x) + 1"));
    other.Expression = "x*2";
    plotters.Expression = "abs( x )^2";
    ASSERT_TRUE(other.CreateTree() && plotters.CreateTree());

    EXPECT_EQ(parser.Evaluate(), 6);
    EXPECT_EQ(plotters.Evaluate(), 9);
    EXPECT_EQ(KParser().Evaluate(), 0);
    EXPECT_EQ(parser.Expression, "r#(x)+1");
    EXPECT_EQ(plotters.Expression, "abs( x )^2");
    EXPECT_EQ(plotters.PreparedExpression, "r#(x)^2");
}

// Writes random formulas by the school's grammar, and works each out as it goes, left to right.
class FormulaMaker {
public:
    struct Made {
        AnsiString text;
        long double value;
    };

    Made Sum(int depth) {
        Made sum = Product(depth);
        if (Below(5) == 0) sum = {"-" + sum.text, -sum.value};
        for (int terms = Below(4); terms > 0; --terms) {
            const auto [text, value] = Product(depth);
            sum = Below(2) == 0 ? Made{sum.text + "+" + text, sum.value + value}
                                : Made{sum.text + " - " + text, sum.value - value};
        }
        return sum;
    }

private:
    int Below(int count) { return static_cast<int>(random_() % count); }

    Made Number() {
        const int number = 1 + Below(9);
        return {IntToStr(number), static_cast<long double>(number)};
    }

    Made Product(int depth) {
        Made product = Factor(depth);
        for (int factors = Below(4); factors > 0; --factors) {
            const auto [text, value] = Factor(depth);
            const int choice = Below(3);
            if (choice == 0 && std::fabs(value) > 0.01) {
                product = {product.text + "/" + text, product.value / value};
            } else if (choice == 1 && std::fabs(value) > 0.01 &&
                       FarFromWhole(product.value / value)) {
                product = {product.text + " mod " + text, std::fmod(product.value, value)};
            } else if (std::fabs(product.value * value) < 1000) {
                product = {product.text + "*" + text, product.value * value};
            }
        }
        return product;
    }

    // Next to a whole quotient, the last bit of rounding would decide the remainder.
    static bool FarFromWhole(long double x) { return std::fabs(x - std::round(x)) > 0.01; }

    Made Factor(int depth) {
        if (depth == 0 || Below(2) == 0) return Number();
        const auto [inner, value] = Sum(depth - 1);
        // Two pairs of brackets around the same text would be refused.
        const AnsiString text =
            inner.View().starts_with('(') ? "(0+" + inner + ")" : "(" + inner + ")";
        switch (Below(6)) {
            case 0: return {"sin" + text, std::sin(value)};
            case 1: return {"cos" + text + "^2", std::cos(value) * std::cos(value)};
            case 2: return {"ln(1+abs" + text + ")", std::log1p(std::fabs(value))};
            case 3: return {"2^sin" + text, std::exp2(std::sin(value))};
            default: return {text, value};
        }
    }

    std::mt19937 random_{1};
};

// The value of a formula of signs, "*", "2" and "x" that builds, where x is 7.
long double SchoolValue(std::string_view formula) {
    long double sum = 0;
    long double term = 1;
    long double factor = 0;
    for (const char character : formula) {
        if (character == '2' || character == 'x') {
            factor = character == 'x' ? 7 : 10 * factor + 2;
            continue;
        }
        if (factor != 0) {
            term *= std::exchange(factor, 0);
            if (character != '*') sum += std::exchange(term, 1);
        }
        if (character == '-') term = -term;
    }
    return sum + term * factor;
}

TEST_F(Parser, EveryShortFormulaIsRefusedOrRight) {
    parser.X = "7";
    std::vector<AnsiString> formulas{""};
    for (std::size_t i = 0; formulas[i].Length() < 6; ++i) {
        for (const char* next : {"+", "-", "*", "2", "x"}) formulas.push_back(formulas[i] + next);
    }
    for (const AnsiString& formula : formulas) {
        if (!Builds(formula)) continue;
        ASSERT_EQ(parser.Evaluate(), SchoolValue(formula.View())) << formula.c_str();
    }
}

TEST_F(Parser, AgreesWithOrdinaryArithmetic) {
    FormulaMaker maker;
    for (int i = 0; i < 2000; ++i) {
        const auto [text, value] = maker.Sum(2);
        ASSERT_TRUE(Builds(text)) << text.c_str();
        ASSERT_NEAR(static_cast<double>(parser.Evaluate()), static_cast<double>(value), 1e-5)
            << text.c_str();
    }
}

}  // namespace
}  // namespace torvanel
