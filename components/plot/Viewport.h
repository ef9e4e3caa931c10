// From the world of the formulas to the pixels of the destination.
#pragma once

#include <vector>

#include "platform/graphics/Geometry.h"

namespace torvanel {

// A whole number of pixels that may be far beyond any int.
using FarPixel = long double;

FarPixel ColumnOf(long double x, int width, double from, double to);
// Row 0 is at `to`.
FarPixel RowOf(long double y, int height, double from, double to);

// The nearest int.
int Saturate(FarPixel pixel);

struct FarPoint {
    FarPixel column, row;
};

// Where the line from `point` toward `other` comes within the reach of an int, so that the part of
// it that can be seen keeps its direction.
TPoint ClipToward(FarPoint point, FarPoint other);

// Those of origin + k × stride, for k from 1 to count, that lie from 0 to extent. Lines that fall
// on each other are given once.
std::vector<int> VisibleGridLines(FarPixel origin, FarPixel stride, long double count, int extent);

}  // namespace torvanel
