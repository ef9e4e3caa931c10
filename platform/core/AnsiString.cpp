/*
 * Cuts text and converts or ignores its case, one Windows-1252 byte at a time. Two tables of 256
 * entries, built at compile time from kLetters, hold the lower and upper form of each code, so no
 * locale has a say.
 */
#include "platform/core/AnsiString.h"

#include <algorithm>
#include <array>

namespace torvanel {
namespace {

struct LetterRun {
    int upper, lower, count;
};
constexpr LetterRun kLetters[] = {
    {'A', 'a', 26},    // A to Z
    {0xC0, 0xE0, 23},  // À to Ö
    {0xD8, 0xF8, 7},   // Ø to Þ
    {0x8A, 0x9A, 1},   // Š
    {0x8C, 0x9C, 1},   // Œ
    {0x8E, 0x9E, 1},   // Ž
    {0x9F, 0xFF, 1},   // Ÿ
};

class CaseMap {
public:
    // Each code first maps to itself, then the letters are overwritten: the run {0xC0, 0xE0, 23}
    // sends 0xC9 to 0xE9. The member pointers choose the direction.
    constexpr CaseMap(int LetterRun::*from, int LetterRun::*to) {
        for (int code = 0; code < 256; ++code) table_[code] = static_cast<char>(code);
        for (const LetterRun& run : kLetters) {
            for (int i = 0; i < run.count; ++i) {
                table_[run.*from + i] = static_cast<char>(run.*to + i);
            }
        }
    }

    // Without the cast, codes from 0x80 up would be negative indexes where char is signed.
    char operator()(char character) const { return table_[static_cast<unsigned char>(character)]; }

    AnsiString operator()(const AnsiString& text) const {
        std::string mapped(text.View());
        for (char& character : mapped) character = (*this)(character);
        return AnsiString(std::move(mapped));
    }

private:
    std::array<char, 256> table_{};
};

constexpr CaseMap kToLower(&LetterRun::upper, &LetterRun::lower);
constexpr CaseMap kToUpper(&LetterRun::lower, &LetterRun::upper);

}  // namespace

AnsiString AnsiString::SubString(int position, int count) const {
    // substr throws when it starts past the end, so the position is clamped: in "abc", 9 becomes 4
    // and gives an empty text, and 0 becomes 1.
    return AnsiString(View().substr(std::clamp(position, 1, Length() + 1) - 1, std::max(count, 0)));
}

AnsiString AnsiLowerCase(const AnsiString& text) { return kToLower(text); }

AnsiString AnsiUpperCase(const AnsiString& text) { return kToUpper(text); }

bool AnsiSameText(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](char a, char b) { return kToLower(a) == kToLower(b); });
}

}  // namespace torvanel
