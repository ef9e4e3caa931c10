// Menus and their items.
#pragma once

#include <QAction>
#include <QMenuBar>

#include "platform/Control.h"

namespace torvanel {

using TMainMenu = Control<QMenuBar>;

// A form resource can make no subclass of an action, so a function stands in for its event member.
using TMenuItem = QAction;

inline void AddOnClick(TMenuItem* item, const TNotifyEvent& handler) {
    QObject::connect(item, &QAction::triggered, item, [item, handler] { Fire(handler, item); });
}

}  // namespace torvanel
