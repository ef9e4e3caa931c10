// A canvas on an area of a widget. Qt lets a widget paint only when asked to, so what is drawn here
// is kept in a picture that the widget presents each time.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/Canvas.h"

namespace torvanel {

class WidgetCanvas : public TCanvas {
public:
    // While `painting` is true the window is being painted, and drawing asks for no further paint.
    WidgetCanvas(QWidget& widget, std::function<QRect()> area, const bool& painting)
        : widget_(widget), area_(std::move(area)), painting_(painting) {}

    // For the widget's paint event.
    void Present() const;

    void Erase();
    // What one paint drew, the next draws afresh. What was drawn at other times stays.
    void EraseLastPaint();

    QImage Picture() const override;
    QImage& Surface() override;

private:
    QSize Extent() const override { return area_().size(); }

    QWidget& widget_;
    std::function<QRect()> area_;
    const bool& painting_;
    // Null until something is drawn.
    QImage image_;
    bool drawnInPaint_ = false;
};

}  // namespace torvanel
