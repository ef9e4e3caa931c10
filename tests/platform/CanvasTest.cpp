/*
 * Draws lines and a flood fill on small bitmaps and compares the pixels of a given colour with the
 * expected ones. The line cases include extreme and outside coordinates.
 */
#include <climits>

#include "platform/graphics/Canvas.h"
#include "tests/support/Checks.h"
#include "tests/support/Pixels.h"

namespace torvanel {
namespace {

TEST(Canvas, LineLeavesOutItsEndAndIsCutToTheSurface) {
    const struct {
        TPoint from, to;
        std::vector<TPoint> pixels;
    } cases[] = {
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {{2, 3}, {2, 1}, {{2, 2}, {2, 3}}},
        {{1, 1}, {1, 1}, {}},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{-5, 9}, {9, 9}, {}},
    };
    for (const auto& [from, to, pixels] : cases) {
        TBitmap bitmap(4, 4);
        bitmap.Canvas()->MoveTo(from.X, from.Y);
        bitmap.Canvas()->LineTo(to.X, to.Y);
        EXPECT_EQ(PixelsOf(bitmap.Canvas(), clBlack), pixels);
    }
}

TEST(Canvas, FloodFillGoesAroundCornersAndThroughItsOwnColourUpToTheBorder) {
    TBitmap bitmap(10, 10);
    TCanvas* canvas = bitmap.Canvas();
    // The bar ends at y 8, which leaves (3, 9) open for the fill to get round.
    Fill(canvas, {3, 0, 4, 9}, clBlack);
    Fill(canvas, {7, 0, 8, 10}, clBlack);
    Fill(canvas, {0, 5, 3, 6}, kRed);
    canvas->FloodFill(0, 0, clBlack, fsBorder);
    // Columns 0 to 6 make 70 pixels, less the 9 black ones; the second bar keeps columns 8 and 9
    // white.
    EXPECT_THAT(PixelsOf(canvas, kRed), SizeIs(7 * 10 - 9));
    EXPECT_THAT(PixelsOf(canvas, clWhite), SizeIs(2 * 10));
}

}  // namespace
}  // namespace torvanel
