/*
 * Turns coordinates into pixels in long double and narrows them to int only at the end, so that
 * points far outside the picture keep their place. ColumnOf and RowOf share one scaling, and their
 * results go through Saturate or ClipToward before drawing. VisibleGridLines works out which lines
 * can be seen instead of trying each of them.
 */
#include "components/plot/Viewport.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace torvanel {
namespace {

FarPixel Scale(long double distance, int size, double from, double to) {
    // Held where the difference of two of them is still a number.
    constexpr FarPixel kFarthest = LDBL_MAX / 4;
    // Widened before subtracting, so that the span of two huge doubles does not overflow where
    // long double is larger. For -10 to 10 on 200 pixels, x = 5 gives column 15 * 200 / 20 = 150,
    // and y = 5 gives row 50.
    const long double span = static_cast<long double>(to) - from;
    return std::clamp(std::trunc(distance * size / span), -kFarthest, kFarthest);
}

}  // namespace

FarPixel ColumnOf(long double x, int width, double from, double to) {
    return Scale(x - from, width, from, to);
}

FarPixel RowOf(long double y, int height, double from, double to) {
    return Scale(to - y, height, from, to);
}

int Saturate(FarPixel pixel) {
    // Converting NaN to int is undefined, so it gets a fixed value.
    return std::isnan(pixel) ? INT_MIN
                             : static_cast<int>(std::clamp<FarPixel>(pixel, INT_MIN, INT_MAX));
}

TPoint ClipToward(FarPoint point, FarPoint other) {
    const int row = Saturate(point.row);
    // Equal rows would divide by 0 below.
    if (row == point.row || other.row == point.row) return {Saturate(point.column), row};
    // The part of the way at which the limit is reached: from row 4294967294 toward row 0 it is
    // 0.5, so columns 100 and 0 give 50. The clamp matters when both points lie beyond the same
    // limit.
    const long double share = std::clamp((row - point.row) / (other.row - point.row), 0.0L, 1.0L);
    return {Saturate(std::round(std::lerp(point.column, other.column, share))), row};
}

std::vector<int> VisibleGridLines(FarPixel origin, FarPixel stride, long double count, int extent) {
    long double first = 1;
    long double last = std::min(count, 1.0L);
    if (stride != 0) {
        // These are the k at which the lines cross 0 and extent, sorted because a negative stride
        // swaps them. Origin 10, stride 30 and extent 100 give -0.33 and 3, so k runs from 1 to 3:
        // 40, 70, 100.
        const auto [enters, leaves] = std::minmax({-origin / stride, (extent - origin) / stride});
        first = std::max(first, std::ceil(enters));
        last = std::min(count, std::floor(leaves));
    }

    std::vector<int> lines;
    // Counted in an int, because adding 1 to a huge k changes nothing.
    for (int i = 0; i <= extent && i <= last - first; ++i) {
        const FarPixel line = origin + (first + i) * stride;
        // Tested again, because rounding can push a line past the edge when k is huge.
        if (line >= 0 && line <= extent) lines.push_back(static_cast<int>(line));
    }
    return lines;
}

}  // namespace torvanel
