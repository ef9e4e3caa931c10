// The program from its first window to its last.
#pragma once

namespace torvanel {

// Returns the exit code, which is 0 also after an Exception has been shown.
int WinMain();

}  // namespace torvanel
