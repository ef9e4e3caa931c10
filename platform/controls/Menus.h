// Menus and their items.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/controls/Control.h"

namespace torvanel {

using TMainMenu = Control<QMenuBar>;

class TPopupMenu : public Control<QMenu> {
public:
    using Control::Control;

    // In screen coordinates.
    void Popup(int x, int y) { popup({x, y}); }
};

// A form resource can make no subclass of an action, so a function stands in for its event member.
using TMenuItem = QAction;

inline void AddOnClick(TMenuItem* item, const TNotifyEvent& handler) {
    QObject::connect(item, &QAction::triggered, item, [item, handler] { Fire(handler, item); });
}

}  // namespace torvanel
