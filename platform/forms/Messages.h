// The messages in which a window's events reach its window procedure.
#pragma once

#include <cstdint>
#include <functional>

namespace torvanel {

enum : unsigned {
    WM_SIZE = 0x0005,
    WM_SETTEXT = 0x000C,
    WM_PAINT = 0x000F,
    WM_SYSCOLORCHANGE = 0x0015,
    WM_SHOWWINDOW = 0x0018,  // WParam is 0 when the window is being hidden.
    WM_DISPLAYCHANGE = 0x007E,
    WM_NCPAINT = 0x0085,     // WParam points to the TRegion to paint, or is kWholeFrame.
    WM_NCACTIVATE = 0x0086,  // WParam is 0 when the window becomes inactive.
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONUP = 0x0205,
    WM_USER = 0x0400,
};

inline constexpr std::uintptr_t kWholeFrame = 1;

struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

using TWndMethod = std::function<void(TMessage& Message)>;

}  // namespace torvanel
