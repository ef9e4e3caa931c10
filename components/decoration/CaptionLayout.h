// Where the parts of a caption bar go and which colours they take, as plain arithmetic. All places
// count from the window's top left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/forms/Border.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"

namespace torvanel {

// The desktop's measures, in pixels.
struct CaptionMetrics {
    TPoint sizeableBorder, fixedBorder;
    int captionHeight, toolCaptionHeight;
    int smallIconWidth, toolButtonWidth;
};

struct CaptionGeometry {
    CaptionMetrics metrics;
    int windowWidth;
    TFormBorderStyle style;
    TBorderIcons icons;
    bool minimized = false;

    TRect CaptionRect() const;
    int ButtonUnit() const;
    TBorderIcons VisibleButtons() const;
    // The room set aside for the buttons. It is a little less than they cover.
    int ButtonsWidth() const;
    TRect TextRect() const;
    // From right to left.
    std::vector<CaptionButton> Buttons(const TRect& captionRect) const;
};

enum TGradientType : std::uint8_t { gtNone, gtLeftToRight, gtCenterToBorder };

inline constexpr int kFewestBands = 2;
inline constexpr int kMostBands = 256;

struct Band {
    int left, right;
    TColor color;

    bool operator==(const Band&) const = default;
};

// From left to right, for RGB colours. A count of 0 means a band for each pixel, as far as may be.
std::vector<Band> GradientBands(TGradientType type, TColor color, TColor captionColor, int left,
                                int width, int count);

// The room that each text takes: 0 for one that is not shown.
struct TextWidths {
    int company, application, caption;

    bool operator==(const TextWidths&) const = default;
};

struct TextLayout {
    // Of the first text. The others follow it.
    int left;
    // Without the texts that have been left out for lack of room: first the company, then both.
    TextWidths widths;

    bool operator==(const TextLayout&) const = default;
};

TextLayout LayOutTexts(const TRect& textRect, TextWidths widths, TAlignment alignment);

}  // namespace torvanel
