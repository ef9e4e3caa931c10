// Surfaces to draw on, exact to the pixel and without smoothing.
#pragma once

#include <QImage>

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"

namespace torvanel {

struct TPen {
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

enum TFillStyle { fsBorder };

class TBitmap;

// What lies outside the surface is cut off, however far it reaches.
class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;

    int Width() const { return Extent().width(); }
    int Height() const { return Extent().height(); }

    void MoveTo(int x, int y) { penPosition_ = {x, y}; }
    // Leaves out the end pixel, where the next line starts.
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    // Covers the whole surface with copies of the bitmap, from the top left corner.
    void Tile(const TBitmap& bitmap);
    void Draw(int x, int y, const TBitmap& bitmap);
    // Paints with the brush from the given pixel outward, as far as pixels of the border colour.
    void FloodFill(int x, int y, TColor border, TFillStyle style);
    void CopyRect(const TRect& target, const TCanvas& source, const TRect& sourceRect);

    // For use inside the layer: what the surface shows, and its pixels to be changed.
    virtual QImage Picture() const = 0;
    virtual QImage& Surface() = 0;
    // How many pixels of the screen make one of ours. LineTo and FloodFill need it to be 1.
    virtual qreal Density() const { return 1; }

protected:
    virtual QSize Extent() const = 0;
    // What FloodFill goes by: the picture without the controls that may stand on it.
    virtual QImage Drawn() const { return Picture(); }

private:
    TPoint penPosition_;
};

// A picture in memory. It starts white.
class TBitmap : private TCanvas {
public:
    TBitmap() = default;
    TBitmap(int width, int height) { SetSize(width, height); }
    // One whose pixels are as fine as those of the canvas, to which it is going to be copied.
    TBitmap(int width, int height, const TCanvas& compatible);

    using TCanvas::Height;
    using TCanvas::Width;
    bool Empty() const { return image_.isNull(); }

    // Makes the whole picture white.
    void SetSize(int width, int height);
    void Assign(const TBitmap* source) { image_ = source->image_; }

    TCanvas* Canvas() { return this; }
    const TCanvas* Canvas() const { return this; }

private:
    QImage Picture() const override { return image_; }
    QImage& Surface() override { return image_; }
    qreal Density() const override { return image_.devicePixelRatio(); }
    QSize Extent() const override { return image_.deviceIndependentSize().toSize(); }

    QImage image_;
};

// For use inside the layer.
inline QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

}  // namespace torvanel
