// The half of the engine that makes a tree of a text.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "components/formula/Engine.h"
#include "components/formula/Vocabulary.h"
#include "platform/core/Numbers.h"

namespace torvanel {
namespace {

// Building, evaluating and freeing a tree all recurse, and each level reads its whole text again.
constexpr int kDeepestTree = 1000;
constexpr int kLongestFormula = 30'000;

constexpr int kScoreOfABracket = 16;

int DepthChange(char character) {
    if (character == '(') return 1;
    return character == ')' ? -1 : 0;
}

std::optional<std::size_t> FindLowestOperator(std::string_view text) {
    std::optional<std::size_t> lowest;
    int lowestScore = 0;
    int depthScore = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depthScore += kScoreOfABracket * DepthChange(text[i]);
        for (const FormulaOperator& op : kOperators) {
            if (op.symbol == text[i] && (!lowest || depthScore + op.test < lowestScore)) {
                lowest = i;
                lowestScore = depthScore + op.kept;
            }
        }
    }
    return lowest;
}

bool EndsInExponentMark(std::string_view text) {
    return text.size() > 1 && text.back() == 'E' &&
           std::isdigit(static_cast<unsigned char>(text.end()[-2])) != 0;
}

// The swapping of signs leaves the first of a row of signs right, and makes a minus of each further
// one. That does no harm only where the further plus signs come in pairs.
bool HasSignsThatSwapWrongly(std::string_view text) {
    bool inRow = false;
    bool wrong = false;
    for (const char character : text) {
        const bool isSign = character == '+' || character == '-';
        if (wrong && !isSign) return true;
        if (inRow && character == '+') wrong = !wrong;
        inRow = isSign;
    }
    return wrong;
}

// Steps over the name if the text starts with it, in any case.
bool SkipName(std::string_view& text, std::string_view name) {
    if (!AnsiSameText(text.substr(0, name.size()), name)) return false;
    text.remove_prefix(name.size());
    return true;
}

std::optional<AnsiString> TakeFunctionName(std::string_view& text) {
    for (const FormulaFunction& function : kFormulaFunctions) {
        if (SkipName(text, function.name)) return AnsiString(function.code) + "#";
    }
    if (SkipName(text, "mod")) return "m";
    return std::nullopt;
}

}  // namespace

void FormulaEngine::InitLandDot() {
    LandDot =
        OverwriteDecimalSymbol.IsEmpty() ? AnsiString(DecimalSeparator()) : OverwriteDecimalSymbol;
}

AnsiString FormulaEngine::Prepare() {
    InitLandDot();
    const AnsiString compact = EntferneLeerzeichen(Expression);
    return WandleSinCosTanUm(EntferneKlammern(&compact));
}

AnsiString FormulaEngine::EntferneLeerzeichen(const AnsiString& s) {
    std::string text(s.View());
    std::erase(text, ' ');
    return AnsiString(std::move(text));
}

AnsiString FormulaEngine::EntferneKlammern(const AnsiString* s) {
    const std::string_view text = s->View();
    if (!text.starts_with('(') || !text.ends_with(')')) return *s;
    for (int depth = 1; const char character : text.substr(1)) {
        if (character == '(' && depth == 0) return *s;
        depth += DepthChange(character);
    }
    return s->SubString(2, s->Length() - 2);
}

AnsiString FormulaEngine::WandleSinCosTanUm(const AnsiString& s) const {
    AnsiString coded;
    for (std::string_view rest = s.View(); !rest.empty();) {
        if (const auto code = TakeFunctionName(rest)) {
            coded += *code;
            continue;
        }
        const bool isMark = ConvertAllColonsAndDots && (rest.front() == '.' || rest.front() == ',');
        coded += isMark ? LandDot : AnsiString(rest.front());
        rest.remove_prefix(1);
    }
    return coded;
}

AnsiString FormulaEngine::Assiotiativitaet(const AnsiString& s) {
    std::string text(s.View());
    int depth = 0;
    bool minusSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += DepthChange(text[i]);
        if (depth != 0) continue;
        if (text[i] == '-') {
            if (minusSeen) text[i] = '+';
            minusSeen = true;
        } else if (text[i] == '+' && minusSeen && !EndsInExponentMark(s.View().substr(0, i))) {
            // Not in 1E+7, which would turn into the very different number 1E-7.
            text[i] = '-';
        }
    }
    return AnsiString(std::move(text));
}

void FormulaEngine::SplitLowest(AnsiString* left, AnsiString* right, AnsiString* op,
                                const AnsiString& s) {
    const AnsiString regrouped = Assiotiativitaet(s);
    const std::string_view text = regrouped.View();
    *left = *right = *op = {};
    if (const auto position = FindLowestOperator(text)) {
        const AnsiString before(text.substr(0, *position));
        const AnsiString after(text.substr(*position + 1));
        *left = EntferneKlammern(&before);
        *right = EntferneKlammern(&after);
        *op = AnsiString(text[*position]);
    }
}

bool FormulaEngine::IsZahl(const AnsiString& s) const {
    const auto isThisName = [&s](std::string_view name) { return AnsiSameText(s.View(), name); };
    return FunctionOfCode(s) != nullptr ||
           std::ranges::any_of(kVariables, isThisName, &FormulaVariable::name) ||
           std::ranges::any_of(kConstants, isThisName, &FormulaConstant::name) || IsLongDouble(s);
}

bool FormulaEngine::IsLongDouble(const AnsiString& s) const {
    const auto isShortestSpelling = [](const AnsiString& text) {
        const std::optional<double> number = TryStrToFloat(text);
        return number && FloatToStr(*number) == text;
    };
    if (isShortestSpelling(s)) return true;
    if (OverwriteDecimalSymbol.Length() != 1) return false;

    std::string asInLocale(s.View());
    std::ranges::replace(asInLocale, OverwriteDecimalSymbol.View().front(), DecimalSeparator());
    return isShortestSpelling(AnsiString(std::move(asInLocale)));
}

bool FormulaEngine::MakeTree(Tree* node, const AnsiString& s) const {
    if (s.Length() > kLongestFormula || HasSignsThatSwapWrongly(s.View())) return false;
    Tree grown{s, nullptr, nullptr};
    const bool built = Grow(grown, 1);
    if (built || grown.Left) *node = std::move(grown);
    return built;
}

// Makes the subtree of the text that the node holds. Each text is given up once it is split, so
// that a deep tree does not hold a copy of the formula on every level.
bool FormulaEngine::Grow(Tree& node, int depth) const {
    if (depth > kDeepestTree) return false;
    auto left = std::make_unique<Tree>();
    auto right = std::make_unique<Tree>();
    AnsiString op;
    SplitLowest(&left->Text, &right->Text, &op, node.Text);

    if (op.IsEmpty()) return IsZahl(node.Text);
    if (op == "-" && left->Text.IsEmpty()) left->Text = "0";
    if (left->Text.IsEmpty() || right->Text.IsEmpty()) return false;

    // A plain assignment would keep the long text's memory for the short one.
    std::exchange(node.Text, op);
    node.Left = std::move(left);
    node.Right = std::move(right);
    const auto grow = [this, depth](Tree& operand) {
        return IsZahl(operand.Text) || Grow(operand, depth + 1);
    };
    return grow(*node.Left) && grow(*node.Right);
}

}  // namespace torvanel
