// The modal box that tells the user something or asks for a yes or a no.
#pragma once

#include "platform/core/DisplayText.h"
#include "platform/core/Seam.h"

namespace torvanel {

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;  // Stays above all other windows.

enum TAnswer { IDOK = 1, IDYES = 6, IDNO = 7 };

// Returns once the box is closed. A question that is closed without an answer counts as IDNO.
extern Seam<TAnswer(const DisplayText& text, const DisplayText& caption, unsigned flags)>
    MessageBoxA;

}  // namespace torvanel
