// Numbers to text and back. Nothing here depends on the C library's current locale.
#pragma once

#include <string_view>

#include "platform/AnsiString.h"

namespace torvanel {

AnsiString IntToStr(int value);

// The whole text as a decimal number, after leading white space. Raises EConvertError.
int StrToInt(const AnsiString& text);

// The decimal number that the text starts with, as atol reads it: 0 when there is none. A number
// beyond an int is held at the nearest one, so that it cannot wrap into a plausible value.
int LeadingInt(std::string_view text);

}  // namespace torvanel
