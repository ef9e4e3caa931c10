// Drawing the parts of a caption bar: texts, the small icon and the buttons.
#pragma once

#include "platform/core/DisplayText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Icon.h"

namespace torvanel {

int TextWidth(const TFont& font, const DisplayText& text);

// One line from the rectangle's left edge, centred in its height, and ended with an ellipsis where
// it does not fit.
void DrawTextA(TCanvas& canvas, const DisplayText& text, const TRect& rect, const TFont& font,
               TColor color);

enum TSystemIcon { IDI_APPLICATION };
TIcon LoadIconA(TSystemIcon icon);

void DrawIconEx(TCanvas& canvas, const TRect& rect, const TIcon& icon);

// One symbol, to which DFCS_INACTIVE may be added.
inline constexpr unsigned DFCS_CAPTIONCLOSE = 0;
inline constexpr unsigned DFCS_CAPTIONMIN = 1;
inline constexpr unsigned DFCS_CAPTIONMAX = 2;
inline constexpr unsigned DFCS_CAPTIONRESTORE = 3;
inline constexpr unsigned DFCS_CAPTIONHELP = 4;
inline constexpr unsigned DFCS_INACTIVE = 0x100;

// Draws a caption button.
void DrawFrameControl(TCanvas& canvas, const TRect& rect, unsigned state);

}  // namespace torvanel
