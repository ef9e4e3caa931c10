/*
 * Checks the arithmetic behind a drawn title bar, with no window involved: the rectangles of
 * caption, text and buttons, the colour bands of the gradient, the places of the texts, and the
 * font. Each test feeds fixed numbers to a geometry object or a free function and compares the
 * result exactly, so a change in rounding shows up here.
 */
#include "components/decoration/CaptionLayout.h"
#include "components/decoration/TitleBar.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

constexpr CaptionMetrics kMetrics{{5, 6}, {2, 3}, 20, 15, 16, 13};

TEST(CaptionLayout, CaptionRectFollowsTheBorderStyle) {
    // In a width of 300 a sizeable form loses 5 on each side, which gives 5 to 295, and its
    // caption is one less than 20 high, 6 to 25. Minimized, it takes the narrower border of a
    // dialog.
    const std::tuple<TFormBorderStyle, bool, TRect> cases[] = {
        {bsNone, false, {}},
        {bsSizeable, false, {5, 6, 295, 25}},
        {bsSizeable, true, {2, 3, 298, 22}},
        {bsDialog, false, {2, 3, 298, 22}},
        {bsToolWindow, false, {2, 3, 298, 17}},
        {bsSizeToolWin, false, {5, 6, 295, 20}},
    };
    for (const auto& [style, minimized, rect] : cases) {
        EXPECT_EQ((CaptionGeometry{kMetrics, 300, style, {}, minimized}.CaptionRect()), rect)
            << style;
    }
    EXPECT_EQ((CaptionGeometry{kMetrics, 40, bsSizeable, kStandardBorderIcons}.TextRect()),
              (TRect{5, 6, 7, 25}));
}

TEST(CaptionLayout, ButtonsFollowTheStyleAndTheIcons) {
    // Minimize or maximize alone brings up both buttons, and help then gives way, as it does not
    // beside the system menu alone. A dialog shows no maximize button.
    const struct {
        TFormBorderStyle style;
        TBorderIcons icons, visible;
        int width;
    } cases[] = {
        {bsNone, kStandardBorderIcons, {}, 2},
        {bsSingle, {biSystemMenu, biMinimize}, kStandardBorderIcons, 42},
        {bsSizeable, {biSystemMenu, biHelp}, {biSystemMenu, biHelp}, 26},
        {bsSizeable, {biHelp, biMaximize}, {biMinimize, biMaximize}, 30},
        {bsDialog, {biHelp, biMaximize}, {biHelp}, 14},
        {bsToolWindow, {biSystemMenu, biMinimize, biHelp}, {biSystemMenu}, 9},
    };
    for (const auto& [style, icons, visible, width] : cases) {
        const CaptionGeometry geometry{kMetrics, 300, style, icons};
        EXPECT_EQ(geometry.VisibleButtons(), visible) << width;
        EXPECT_EQ(geometry.ButtonsWidth(), width);
    }

    const CaptionGeometry standard{kMetrics, 300, bsSizeable, kStandardBorderIcons};
    // From the right edge: 100 - 2 - 16 = 82 for the first button, another gap of 2 before
    // maximize at 64, and none before minimize at 48.
    EXPECT_THAT(standard.Buttons({0, 0, 100, 19}),
                ElementsAre(CaptionButton{biSystemMenu, {82, 2, 98, 17}},
                            CaptionButton{biMaximize, {64, 2, 80, 17}},
                            CaptionButton{biMinimize, {48, 2, 64, 17}}));
}

TEST(CaptionLayout, GradientRunsBetweenTheTwoColours) {
    constexpr TColor kOwn = RGB(255, 0, 10);
    constexpr TColor kCaption = RGB(0, 101, 10);
    // Half of the change is -127.5 in red and 50.5 in green; both round away from zero, giving 127
    // and 51. Run the other way, the same colours give 128 and 50.
    EXPECT_THAT(
        GradientBands(gtLeftToRight, kOwn, kCaption, 4, 100, 3),
        ElementsAre(Band{4, 37, kOwn}, Band{37, 71, RGB(127, 51, 10)}, Band{71, 104, kCaption}));
    EXPECT_THAT(GradientBands(gtCenterToBorder, kOwn, kCaption, 0, 100, 2),
                ElementsAre(Band{0, 50, kCaption}, Band{50, 100, kOwn}));
    EXPECT_THAT(
        GradientBands(gtCenterToBorder, kOwn, kCaption, 0, 100, 5),
        ElementsAre(Band{0, 20, kCaption}, Band{20, 40, RGB(128, 50, 10)}, Band{40, 60, kOwn},
                    Band{60, 80, RGB(127, 51, 10)}, Band{80, 100, kCaption}));
    EXPECT_THAT(GradientBands(gtNone, kOwn, kCaption, 0, 100, 2),
                ElementsAre(Band{0, 50, kCaption}, Band{50, 100, kCaption}));
    // Asked for 0 bands, it makes one per pixel, but no more than 256 and no fewer than 2.
    for (const auto& [width, bands] : {std::pair{100, 100}, {600, 256}, {-3, 2}}) {
        EXPECT_THAT(GradientBands(gtLeftToRight, kOwn, kCaption, 0, width, 0), SizeIs(bands));
    }
}

TEST(CaptionLayout, TextsGiveWayFromTheLeftAndAreAligned) {
    // The texts need 60 and must stay below the width: 61 keeps all, 60 drops the first, 50 the
    // second too. The last stays even in 21.
    const std::tuple<int, TAlignment, TextLayout> cases[] = {
        {61, taLeftJustify, {13, {10, 20, 30}}}, {60, taLeftJustify, {13, {0, 20, 30}}},
        {50, taRightJustify, {33, {0, 0, 30}}},  {71, taCenter, {18, {10, 20, 30}}},
        {21, taCenter, {9, {0, 0, 30}}},
    };
    for (const auto& [width, alignment, layout] : cases) {
        EXPECT_EQ(LayOutTexts(Bounds(10, 0, width, 20), {10, 20, 30}, alignment), layout) << width;
    }
}

TEST(CaptionLayout, FontIsBoldFromAWeightOf700AndSizedInPixelsOrPoints) {
    EXPECT_EQ(FontOf({"Face", -11, 600, true}).Style, TFontStyles{fsItalic});
    EXPECT_EQ(FontOf({"Face", -11, 700, false}).Style, TFontStyles{fsBold});
    EXPECT_EQ(FontOf({"Face", -11}).Height, -11);
    // A positive size is in points: 12 points at 96 pixels an inch are 16 pixels.
    EXPECT_EQ(FontOf({"Face", 12}).Height, -16);
}

}  // namespace
}  // namespace torvanel
