// Keeps the user from some of a window's controls while the program works with them and goes on
// handling messages.
#pragma once

#include <vector>

#include <QPointer>

#include "platform/controls/Control.h"
#include "platform/controls/Menus.h"

namespace torvanel {

// What is added is disabled until the lock ends. Then it is as it was, and so is the focus. Keys
// that were meant for a locked control go nowhere, not to the next control that would take them.
class InputLock : public QObject {
public:
    explicit InputLock(TWinControl& window);
    ~InputLock() override;

    // With all the controls that it holds.
    void Add(TWinControl& control);
    void Add(TMenuItem& item);

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    QWidget& window_;
    const Qt::FocusPolicy focusPolicy_ = window_.focusPolicy();
    const QPointer<QWidget> focused_ = window_.focusWidget();
    std::vector<QWidget*> controls_;
    std::vector<QAction*> items_;
};

}  // namespace torvanel
