#include "platform/forms/WidgetCanvas.h"

#include <QPainter>

namespace torvanel {

void WidgetCanvas::Present() const {
    if (image_.isNull()) return;
    QPainter painter(&widget_);
    painter.setClipRect(area_());
    painter.drawImage(area_().topLeft(), image_);
}

QImage WidgetCanvas::Picture() const { return widget_.grab(area_()).toImage(); }

QImage& WidgetCanvas::Surface() {
    if (const QSize pixels = Extent() * Density(); image_.size() != pixels) {
        QImage resized(pixels, QImage::Format_ARGB32_Premultiplied);
        resized.setDevicePixelRatio(Density());
        resized.fill(Qt::transparent);
        if (!resized.isNull()) QPainter(&resized).drawImage(0, 0, image_);
        image_ = std::move(resized);
    }
    if (!painting_) widget_.update(area_());
    return image_;
}

QImage WidgetCanvas::Drawn() const {
    QImage all(Extent(), QImage::Format_RGB32);
    all.fill(widget_.palette().window().color());
    QPainter painter(&all);
    if (beneath_) painter.drawImage(0, 0, beneath_->image_);
    painter.drawImage(0, 0, image_);
    return all;
}

}  // namespace torvanel
