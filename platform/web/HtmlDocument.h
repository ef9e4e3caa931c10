// What a program can read of a web page.
#pragma once

#include <optional>

#include "platform/core/AnsiString.h"

namespace torvanel {

struct IHTMLElement {
    // The text as a reader sees it, a line for each block, without scripts and styles.
    AnsiString innerText;
    // Written anew from the parsed page: element names in upper case, attribute names in lower case
    // and in the page's order, values in double quotes.
    AnsiString innerHTML;
};

struct IHTMLDocument2 {
    AnsiString title;
    // A page of frames has none.
    std::optional<IHTMLElement> body;
};

}  // namespace torvanel
