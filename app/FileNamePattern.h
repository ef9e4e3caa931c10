// Takes a file name apart by a pattern such as "%TRACK - %ARTIST - %TITLE".
#pragma once

#include "platform/core/AnsiString.h"

namespace torvanel {

// A field whose token is not in the pattern is empty.
struct NameFields {
    AnsiString track, artist, album, title;
};

// A token's text ends where the literal behind the token first occurs, or else with the name. A
// last token with nothing behind it takes the rest of the name without its extension. The literal
// before the first token is skipped by its length alone.
NameFields MatchPattern(const AnsiString& pattern, const AnsiString& fileName);

}  // namespace torvanel
