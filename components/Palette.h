// Where a form designer finds the library's components. A running program registers nothing.
#pragma once

namespace torvanel {

inline constexpr const char* kPalettePage = "Torvanel";

}  // namespace torvanel
