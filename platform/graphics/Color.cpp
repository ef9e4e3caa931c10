#include "platform/graphics/Color.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace torvanel {
namespace {

struct DesktopColor {
    TColor name;
    QPalette::ColorRole role;
};
constexpr DesktopColor kDesktopColors[] = {
    {clActiveCaption, QPalette::Highlight},
    {clCaptionText, QPalette::HighlightedText},
    {clInactiveCaption, QPalette::Dark},
    {clInactiveCaptionText, QPalette::Button},
    {clWindow, QPalette::Base},
    {clBtnFace, QPalette::Window},
};

}  // namespace

QColor ToQColor(TColor color) {
    for (const auto& [name, role] : kDesktopColors) {
        if (color == name) return QGuiApplication::palette().color(QPalette::Active, role);
    }
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

TColor ColorToRGB(TColor color) {
    const QColor value = ToQColor(color);
    return RGB(value.red(), value.green(), value.blue());
}

}  // namespace torvanel
