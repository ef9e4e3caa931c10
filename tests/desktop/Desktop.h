// A person at the desktop: input that comes from the X server, as a real mouse's and keyboard's
// does.
#pragma once

#include <QProcess>

#include "tests/support/Checks.h"
#include "tests/support/Input.h"

namespace torvanel {

// Runs xdotool and returns what it prints. Windows of this process stay alive meanwhile.
inline QString Xdotool(const QString& command) {
    QProcess tool;
    tool.start("xdotool", QProcess::splitCommand(command));
    EXPECT_TRUE(Eventually([&] { return tool.state() == QProcess::NotRunning; }));
    EXPECT_NE(tool.error(), QProcess::FailedToStart);
    return tool.readAllStandardOutput().replace('\n', "");
}

inline QString MoveTo(QPoint point) {
    return QString("mousemove %1 %2 sleep 0.05 ").arg(point.x()).arg(point.y());
}

inline void RealClick(QPoint point) { Xdotool(MoveTo(point) + "click 1"); }

inline void RealDoubleClick(QPoint point) {
    Xdotool(MoveTo(point) + "click --repeat 2 --delay 30 1");
}

inline QPoint OnScreen(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

}  // namespace torvanel
