// Points and rectangles, in pixels.
#pragma once

namespace torvanel {

struct TPoint {
    int X = 0, Y = 0;

    bool operator==(const TPoint&) const = default;
};

// The right and the bottom edge lie just outside.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }

    bool operator==(const TRect&) const = default;
};

inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

}  // namespace torvanel
