#include "platform/controls/Control.h"

namespace torvanel {

TControl::TControl(QWidget& widget, TColor color) : widget_(widget), color_(color) {
    if (!Origin().isNull()) widget_.move(Origin());
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_.move(Origin() + QPoint(left, top));
    widget_.resize(width, height);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    QPalette palette = widget_.palette();
    const QPalette::ColorRole role = widget_.backgroundRole();
    palette.setColor(QPalette::Active, role, ToQColor(color));
    palette.setColor(QPalette::Inactive, role, ToQColor(color));
    // A field that takes no input is grey, whatever its colour.
    if (role != QPalette::Base) palette.setColor(QPalette::Disabled, role, ToQColor(color));
    widget_.setPalette(palette);
    widget_.setAutoFillBackground(role == QPalette::Window);
}

void TControl::SetFocus() {
    if (widget_.isVisible()) widget_.setFocus();
}

void TControl::KeepReadableWhenDisabled() {
    const QPalette::ColorRole role = widget_.foregroundRole();
    QPalette palette = widget_.palette();
    palette.setBrush(QPalette::Disabled, role, palette.brush(QPalette::Active, role));
    widget_.setPalette(palette);
}

QPoint TControl::Origin() const {
    return widget_.isWindow() ? QPoint() : widget_.parentWidget()->contentsRect().topLeft();
}

}  // namespace torvanel
