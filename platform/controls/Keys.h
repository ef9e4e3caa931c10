// Mouse buttons, and keys by their virtual-key codes. Letters and digits have the codes of 'A' to
// 'Z' and '0' to '9'.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Set.h"

class QKeyEvent;

namespace torvanel {

using Word = std::uint16_t;

// clang-format off
enum : Word {
    VK_BACK = 8, VK_TAB,
    VK_CLEAR = 12, VK_RETURN,
    VK_SHIFT = 16, VK_CONTROL, VK_MENU, VK_PAUSE, VK_CAPITAL,
    VK_ESCAPE = 27,
    VK_SPACE = 32, VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN,
    VK_SELECT, VK_PRINT, VK_EXECUTE, VK_SNAPSHOT, VK_INSERT, VK_DELETE,
    VK_LWIN = 91, VK_RWIN, VK_APPS,
    VK_NUMPAD0 = 96,
    VK_F1 = 112, VK_F12 = 123,
    // Punctuation, letters with accents, and every other key without a code of its own.
    VK_OEM_8 = 223,
};
// clang-format on

enum TShiftKey { ssShift, ssAlt, ssCtrl };
using TShiftState = Set<TShiftKey>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;

// For use inside the layer.
Word VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);

}  // namespace torvanel
