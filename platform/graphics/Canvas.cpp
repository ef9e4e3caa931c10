#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <QPainter>

namespace torvanel {
namespace {

std::span<QRgb> RowOf(QImage& image, int y) {
    return {reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<std::size_t>(image.width())};
}

// Steps along a line's longer axis, but only where that axis is within 0 to `extent`, and gives
// `plot` each position with the nearest one on the other axis.
void Trace(std::int64_t from, std::int64_t to, int extent, std::int64_t otherFrom,
           std::int64_t otherTo, auto plot) {
    const std::int64_t first = std::max<std::int64_t>(from < to ? from : to + 1, 0);
    const std::int64_t last = std::min<std::int64_t>(from < to ? to - 1 : from, extent - 1);
    for (std::int64_t position = first; position <= last; ++position) {
        const long double rise = static_cast<long double>(position - from) * (otherTo - otherFrom);
        plot(position, otherFrom + std::llround(rise / (to - from)));
    }
}

// Fills a run of a row at a time, and keeps the runs still to be looked at in a list of its own.
class BorderFill {
public:
    // It looks for the border in `seen`, which has the size of the image.
    BorderFill(QImage& image, QImage seen, QRgb border, QRgb paint)
        : image_(image), seen_(std::move(seen)), border_(border), paint_(paint) {}

    void From(int x, int y) {
        for (pending_ = {{y, x, x + 1}}; !pending_.empty();) {
            const Run run = pending_.back();
            pending_.pop_back();
            if (run.y >= 0 && run.y < image_.height()) FillAround(run);
        }
    }

private:
    struct Run {
        int y, begin, end;
    };

    void FillAround(Run run) {
        const std::span<QRgb> row = RowOf(image_, run.y);
        const std::span<std::uint8_t> done =
            std::span(done_).subspan(run.y * row.size(), row.size());
        const std::span<QRgb> seen = RowOf(seen_, run.y);
        const auto isOpen = [&](int x) { return done[x] == 0 && seen[x] != border_; };
        for (int x = run.begin; x < run.end; ++x) {
            if (!isOpen(x)) continue;
            int begin = x;
            while (begin > 0 && isOpen(begin - 1)) --begin;
            while (x < std::ssize(row) && isOpen(x)) ++x;
            std::ranges::fill(row.subspan(begin, x - begin), paint_);
            std::ranges::fill(done.subspan(begin, x - begin), 1);
            pending_.push_back({run.y - 1, begin, x});
            pending_.push_back({run.y + 1, begin, x});
        }
    }

    QImage& image_;
    QImage seen_;
    QRgb border_, paint_;
    // A pixel's colour does not tell: it may have had the brush's colour before.
    std::vector<std::uint8_t> done_ =
        std::vector<std::uint8_t>(static_cast<std::size_t>(image_.width()) * image_.height());
    std::vector<Run> pending_;
};

}  // namespace

void TCanvas::LineTo(int x, int y) {
    const TPoint from = std::exchange(penPosition_, {x, y});
    QImage& image = Surface();
    const auto plot = [&image, color = ToQColor(Pen.Color).rgb()](std::int64_t column,
                                                                  std::int64_t row) {
        if (column >= 0 && column < image.width() && row >= 0 && row < image.height()) {
            RowOf(image, static_cast<int>(row))[column] = color;
        }
    };
    if (std::abs(std::int64_t{x} - from.X) >= std::abs(std::int64_t{y} - from.Y)) {
        Trace(from.X, x, image.width(), from.Y, y, plot);
    } else {
        Trace(from.Y, y, image.height(), from.X, x,
              [&plot](auto row, auto column) { plot(column, row); });
    }
}

void TCanvas::FillRect(const TRect& rect) {
    const TRect visible{std::max(rect.Left, 0), std::max(rect.Top, 0),
                        std::min(rect.Right, Width()), std::min(rect.Bottom, Height())};
    if (visible.Left >= visible.Right || visible.Top >= visible.Bottom) return;
    QPainter(&Surface()).fillRect(ToQRect(visible), ToQColor(Brush.Color));
}

void TCanvas::Tile(const TBitmap& bitmap) {
    if (Extent().isEmpty()) return;
    QPainter(&Surface()).fillRect(QRect({}, Extent()), QBrush(bitmap.Canvas()->Picture()));
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    CopyRect(Bounds(x, y, bitmap.Width(), bitmap.Height()), *bitmap.Canvas(),
             {0, 0, bitmap.Width(), bitmap.Height()});
}

void TCanvas::FloodFill(int x, int y, TColor border, TFillStyle) {
    QImage& image = Surface();
    if (!image.valid(x, y)) return;
    BorderFill(image, Drawn(), ToQColor(border).rgb(), ToQColor(Brush.Color).rgb()).From(x, y);
}

void TCanvas::CopyRect(const TRect& target, const TCanvas& source, const TRect& sourceRect) {
    const QImage picture = source.Picture();
    if (Extent().isEmpty() || sourceRect.Width() <= 0 || sourceRect.Height() <= 0) return;
    const qreal density = picture.devicePixelRatio();
    const QRectF pixels =
        QTransform::fromScale(density, density).mapRect(QRectF(ToQRect(sourceRect)));
    QPainter(&Surface()).drawImage(QRectF(ToQRect(target)), picture, pixels);
}

TBitmap::TBitmap(int width, int height, const TCanvas& compatible) {
    const QSize pixels = QSize(width, height) * compatible.Density();
    SetSize(pixels.width(), pixels.height());
    image_.setDevicePixelRatio(compatible.Density());
}

void TBitmap::SetSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

}  // namespace torvanel
