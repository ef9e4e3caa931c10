/*
 * Collects drawing in an image that Surface makes to fit the area and Present copies to the
 * widget, and asks for a paint when the drawing happens outside one.
 */
#include "platform/form/WidgetCanvas.h"

#include <QPainter>

namespace torvanel {

void WidgetCanvas::Present() const {
    if (image_.isNull()) return;
    QPainter painter(&widget_);
    painter.setClipRect(area_());
    painter.drawImage(area_().topLeft(), image_);
}

void WidgetCanvas::Erase() {
    image_ = {};
    drawnInPaint_ = false;
}

void WidgetCanvas::EraseLastPaint() {
    if (drawnInPaint_) Erase();
}

QImage WidgetCanvas::Picture() const { return widget_.grab(area_()).toImage(); }

QImage& WidgetCanvas::Surface() {
    // The image is measured in device pixels: an area of 100 by 50 at density 2 needs 200 by 100.
    if (const QSize pixels = Extent() * Density(); image_.size() != pixels) {
        QImage resized(pixels, QImage::Format_RGB32);
        resized.setDevicePixelRatio(Density());
        resized.fill(widget_.palette().window().color());
        // Carries the old picture over, cropped or extended at the right and bottom. An empty area
        // gives a null image, on which no painter can begin.
        if (!resized.isNull()) QPainter(&resized).drawImage(0, 0, image_);
        image_ = std::move(resized);
    }
    if (painting_) {
        drawnInPaint_ = true;
    } else {
        widget_.update(area_());
    }
    return image_;
}

}  // namespace torvanel
