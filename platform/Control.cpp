#include "platform/Control.h"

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
    palette.setColor(widget_.backgroundRole(), ToQColor(color));
    widget_.setPalette(palette);
    widget_.setAutoFillBackground(widget_.backgroundRole() == QPalette::Window);
}

void TControl::SetFocus() {
    if (widget_.isVisible()) widget_.setFocus();
}

QPoint TControl::Origin() const {
    return widget_.isWindow() ? QPoint() : widget_.parentWidget()->contentsRect().topLeft();
}

}  // namespace torvanel
