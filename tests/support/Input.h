// Mouse input for controls off screen, and waiting for what it sets off.
#pragma once

#include <string_view>

#include <QAbstractItemView>
#include <QTest>

namespace torvanel {

// Handles messages until the condition holds. False when it never does.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    return QTest::qWaitFor(condition, 20'000);
}

inline QPoint InWindow(const QWidget& widget, QPoint point) {
    return widget.mapTo(widget.window(), point);
}

// These go through the window, which routes them as it does the desktop's events.
inline void Click(const QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget.window()->windowHandle(), button, {}, InWindow(widget, point));
}

inline void Click(const QWidget& widget) { Click(widget, {8, widget.height() / 2}); }

inline void DoubleClick(const QWidget& widget, QPoint point = {8, 8}) {
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                       InWindow(widget, point));
}

// To whatever has the focus in the widget's window.
inline void Type(const QWidget& widget, std::string_view keys) {
    for (const char key : keys) QTest::keyClick(widget.window()->windowHandle(), key);
}

// The middle of an item, in the view's viewport, after scrolling it into view.
inline QPoint Reveal(QAbstractItemView& view, const QModelIndex& item) {
    view.scrollTo(item);
    return view.visualRect(item).intersected(view.viewport()->rect()).center();
}

}  // namespace torvanel
