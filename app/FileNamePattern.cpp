/*
 * Splits a pattern into literals and tokens, then walks a file name along them from left to right.
 * Parse cuts the pattern at its percent signs. MatchPattern skips a literal by its length, gives
 * the text up to the next literal to the token's field and goes on from there. The pieces are
 * views and not copies, so the text given to Parse must outlive its result.
 */
#include "app/FileNamePattern.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace torvanel {
namespace {

struct Token {
    std::string_view name;
    AnsiString NameFields::*field;
};
// No name here is the start of another, so at most one can match and their order is free.
constexpr Token kTokens[] = {
    {"TRACK", &NameFields::track},
    {"ARTIST", &NameFields::artist},
    {"ALBUM", &NameFields::album},
    {"TITLE", &NameFields::title},
};

// Literal k stands before token k. A '%' that begins no token is dropped but still ends a literal,
// so behind it the literals are one ahead of their tokens.
struct Pattern {
    std::vector<std::string_view> literals;
    std::vector<Token> tokens;
};

Pattern Parse(std::string_view text) {
    Pattern pattern;
    for (auto percent = text.find('%'); percent != std::string_view::npos;
         percent = text.find('%')) {
        pattern.literals.push_back(text.substr(0, percent));
        text.remove_prefix(percent + 1);
        const auto* token = std::ranges::find_if(
            kTokens, [text](const Token& known) { return text.starts_with(known.name); });
        if (token != std::end(kTokens)) {
            pattern.tokens.push_back(*token);
            text.remove_prefix(token->name.size());
        }
    }
    // Pushed even when empty, so that literals[k + 1] exists for every token k.
    pattern.literals.push_back(text);
    return pattern;
}

// The dot of "Dr. No" begins no extension.
std::size_t ExtensionLength(std::string_view name) {
    const std::size_t dot = name.find_last_of(". ");
    return dot != std::string_view::npos && name[dot] == '.' ? name.size() - dot : 0;
}

}  // namespace

NameFields MatchPattern(const AnsiString& pattern, const AnsiString& fileName) {
    const auto [literals, tokens] = Parse(pattern.View());
    NameFields fields;
    std::string_view rest = fileName.View();
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        rest.remove_prefix(std::min(literals[k].size(), rest.size()));

        // With "%TRACK - %TITLE" and "07 - Song.mp3", the track ends before " - " and is "07". The
        // title has nothing behind it, so it takes the 8 characters left less the 4 of ".mp3". An
        // empty literal between two tokens is found at once, which leaves the first of them empty.
        const std::string_view end = literals[k + 1];
        const bool takesTheRest = end.empty() && k + 1 == tokens.size();
        const std::size_t length =
            takesTheRest ? rest.size() - std::min(ExtensionLength(fileName.View()), rest.size())
                         : std::min(rest.find(end), rest.size());
        fields.*tokens[k].field = AnsiString(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return fields;
}

}  // namespace torvanel
