// Looking at what has been drawn.
#pragma once

#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace torvanel {

inline constexpr TColor kRed = RGB(255, 0, 0);
inline constexpr TColor kBlue = RGB(0, 0, 255);

// GoogleTest looks for a function of this name when it prints a value in a failed check.
inline void PrintTo(const TPoint& point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

inline TColor PixelAt(const QImage& picture, int x, int y) {
    const QRgb pixel = picture.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

inline TColor PixelAt(const TCanvas* canvas, int x, int y) {
    return PixelAt(canvas->Picture(), x, y);
}

// The three channel differences are added up: against black, (10, 10, 9) passes with 29 and (10,
// 10, 10) fails with 30.
inline bool Resembles(TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b)) <
           30;
}

// Column by column.
inline std::vector<TPoint> PixelsOf(const TCanvas* canvas, TColor color) {
    // Fetched once, before the loops; the canvas overload of PixelAt would fetch it again for each
    // pixel.
    const QImage picture = canvas->Picture();
    std::vector<TPoint> found;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (PixelAt(picture, x, y) == color) found.push_back({x, y});
        }
    }
    return found;
}

// The brush is not put back, so the canvas keeps this colour afterwards.
inline void Fill(TCanvas* canvas, const TRect& rect, TColor color) {
    canvas->Brush.Color = color;
    canvas->FillRect(rect);
}

}  // namespace torvanel
