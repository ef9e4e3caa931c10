#include "platform/controls/InputLock.h"

#include <QEvent>

namespace torvanel {

// The window itself holds the focus for the locked controls, and takes it on a click on one.
InputLock::InputLock(TWinControl& window) : window_(window) {
    window_.setFocusPolicy(Qt::ClickFocus);
    window_.installEventFilter(this);
}

InputLock::~InputLock() {
    for (QWidget* control : controls_) control->setEnabled(true);
    for (QAction* item : items_) item->setEnabled(true);
    window_.setFocusPolicy(focusPolicy_);
    if (focused_) focused_->setFocus();
}

void InputLock::Add(TWinControl& control) {
    if (!control.isEnabled()) return;
    if (control.isAncestorOf(window_.focusWidget())) window_.setFocus();
    control.setEnabled(false);
    controls_.push_back(&control);
}

void InputLock::Add(TMenuItem& item) {
    if (!item.isEnabled()) return;
    item.setEnabled(false);
    items_.push_back(&item);
}

// Tab too, which would carry the keys that follow it into another control.
bool InputLock::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::KeyPress && window_.hasFocus();
}

}  // namespace torvanel
