// A canvas on an area of a widget. Qt lets a widget paint only when asked to, so what is drawn here
// is kept in a picture that the widget presents each time.
#pragma once

#include <functional>

#include <QWidget>

#include "platform/graphics/Canvas.h"

namespace torvanel {

class WidgetCanvas : public TCanvas {
public:
    // While `painting` is true the window is being painted, and drawing asks for no further paint.
    // Where nothing has been drawn, what lies beneath shows: another canvas, or the widget's
    // colour.
    WidgetCanvas(QWidget& widget, std::function<QRect()> area, const bool& painting,
                 const WidgetCanvas* beneath = nullptr)
        : widget_(widget), area_(std::move(area)), painting_(painting), beneath_(beneath) {}

    // For the widget's paint event.
    void Present() const;

    void Erase() { image_ = {}; }

    QImage Picture() const override;
    QImage& Surface() override;

private:
    QSize Extent() const override { return area_().size().expandedTo({0, 0}); }
    QImage Drawn() const override;

    QWidget& widget_;
    std::function<QRect()> area_;
    const bool& painting_;
    const WidgetCanvas* beneath_;
    // Null until something is drawn.
    QImage image_;
};

}  // namespace torvanel
