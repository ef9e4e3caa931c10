// Colours: either 0x00BBGGRR, or a negative number that names a colour of the user's desktop.
#pragma once

#include <cstdint>

class QColor;

namespace torvanel {

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clActiveCaption = INT32_MIN + 2;
inline constexpr TColor clInactiveCaption = INT32_MIN + 3;
inline constexpr TColor clWindow = INT32_MIN + 5;
inline constexpr TColor clCaptionText = INT32_MIN + 9;
inline constexpr TColor clBtnFace = INT32_MIN + 15;
inline constexpr TColor clInactiveCaptionText = INT32_MIN + 19;

constexpr TColor RGB(int red, int green, int blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr int GetRValue(TColor rgb) { return rgb & 0xFF; }
constexpr int GetGValue(TColor rgb) { return rgb >> 8 & 0xFF; }
constexpr int GetBValue(TColor rgb) { return rgb >> 16 & 0xFF; }

// Looks a desktop colour up; any other colour stays as it is.
TColor ColorToRGB(TColor color);

// For use inside the layer.
QColor ToQColor(TColor color);

}  // namespace torvanel
