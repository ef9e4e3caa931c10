// The kinds of frame that a form can have, and the buttons in its caption bar.
#pragma once

#include "platform/core/Set.h"
#include "platform/graphics/Geometry.h"

namespace torvanel {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

inline bool IsSizeable(TFormBorderStyle style) {
    return style == bsSizeable || style == bsSizeToolWin;
}
inline bool IsToolWindow(TFormBorderStyle style) {
    return style == bsToolWindow || style == bsSizeToolWin;
}
// Only these have an icon, and can be minimised and maximised.
inline bool IsFullWindow(TFormBorderStyle style) {
    return style == bsSingle || style == bsSizeable;
}

// As a button, biSystemMenu is the one that closes.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon>;

inline constexpr TBorderIcons kStandardBorderIcons{biSystemMenu, biMinimize, biMaximize};

struct CaptionButton {
    TBorderIcon kind;
    // From the window's top left corner.
    TRect place;

    bool operator==(const CaptionButton&) const = default;
};

}  // namespace torvanel
