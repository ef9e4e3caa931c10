#include "components/decoration/CaptionLayout.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace torvanel {
namespace {

// The colour `steps` of `total` of the way from one to the other.
TColor Blend(TColor from, TColor to, int steps, int total) {
    const auto channel = [&](int (*of)(TColor)) {
        return of(from) + MulDiv(steps, of(to) - of(from), total);
    };
    return RGB(channel(GetRValue), channel(GetGValue), channel(GetBValue));
}

}  // namespace

TRect CaptionGeometry::CaptionRect() const {
    if (style == bsNone) return {};
    const TPoint border =
        IsSizeable(style) && !minimized ? metrics.sizeableBorder : metrics.fixedBorder;
    const int height = IsToolWindow(style) ? metrics.toolCaptionHeight : metrics.captionHeight;
    return {border.X, border.Y, windowWidth - border.X, border.Y + height - 1};
}

int CaptionGeometry::ButtonUnit() const {
    return IsToolWindow(style) ? metrics.toolButtonWidth - 4 : metrics.smallIconWidth - 2;
}

TBorderIcons CaptionGeometry::VisibleButtons() const {
    TBorderIcons visible;
    if (style == bsNone) return visible;
    if (icons.Contains(biSystemMenu)) visible.Include(biSystemMenu);
    if (IsFullWindow(style) && (icons.Contains(biMinimize) || icons.Contains(biMaximize))) {
        visible.Include(biMinimize);
        visible.Include(biMaximize);
    } else if (!IsToolWindow(style) && icons.Contains(biHelp)) {
        visible.Include(biHelp);
    }
    return visible;
}

int CaptionGeometry::ButtonsWidth() const {
    const TBorderIcons visible = VisibleButtons();
    int width = 2;
    if (visible.Contains(biSystemMenu)) width += ButtonUnit() - 2;
    if (visible.Contains(biMinimize)) width += 2 * ButtonUnit();
    if (visible.Contains(biHelp)) width += ButtonUnit() - 2;
    return width;
}

TRect CaptionGeometry::TextRect() const {
    TRect rect = CaptionRect();
    rect.Right -= ButtonsWidth();
    if (rect.Right <= rect.Left) rect.Right = rect.Left + 2;
    return rect;
}

std::vector<CaptionButton> CaptionGeometry::Buttons(const TRect& captionRect) const {
    constexpr int kGap = 2;
    const int width = ButtonUnit() + 2;
    std::vector<CaptionButton> buttons;
    int right = captionRect.Right - kGap;
    for (const TBorderIcon kind : {biSystemMenu, biMaximize, biMinimize, biHelp}) {
        if (!VisibleButtons().Contains(kind)) continue;
        buttons.push_back(
            {kind, {right - width, captionRect.Top + kGap, right, captionRect.Bottom - kGap}});
        right -= kind == biSystemMenu ? width + kGap : width;
    }
    return buttons;
}

std::vector<Band> GradientBands(TGradientType type, TColor color, TColor captionColor, int left,
                                int width, int count) {
    if (count == 0) count = std::clamp(width, kFewestBands, kMostBands);

    std::vector<Band> bands;
    const auto addRun = [&](int edge, int length, TColor from, TColor to, int pace) {
        for (int k = 0; k < length; ++k) {
            bands.push_back({edge + MulDiv(k, width, count), edge + MulDiv(k + 1, width, count),
                             Blend(from, to, pace * k, count - 1)});
        }
    };
    if (type == gtCenterToBorder) {
        addRun(left, count / 2, captionColor, color, 2);
        addRun(bands.back().right, count - count / 2, color, captionColor, 2);
    } else {
        addRun(left, count, type == gtNone ? captionColor : color, captionColor, 1);
    }
    return bands;
}

TextLayout LayOutTexts(const TRect& textRect, TextWidths widths, TAlignment alignment) {
    const auto spare = [&] {
        return textRect.Width() - widths.company - widths.application - widths.caption;
    };
    if (spare() <= 0) widths.company = 0;
    if (spare() <= 0) widths.application = 0;

    constexpr int kIndent = 3;
    int left = textRect.Left + kIndent;
    if (alignment == taRightJustify) left += spare();
    if (alignment == taCenter) left += spare() / 2;
    return {left, widths};
}

}  // namespace torvanel
