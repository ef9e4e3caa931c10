// A form's own frame. It lies over the rim of a frameless window, shows the border and the painted
// caption, and does for the mouse what the desktop's frame would.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "platform/forms/Border.h"
#include "platform/forms/WidgetCanvas.h"

namespace torvanel {

class TForm;
class TRegion;

class WindowFrame : public QWidget {
public:
    WindowFrame(TForm& form, const bool& formIsPainting);

    // The room that it takes around the client area.
    QMargins Margins() const;
    // That of a window whose caption bar still holds its icon, its buttons and a few letters.
    QSize SmallestSize() const;
    // Follows the form's size.
    void Fit();

    // From the window's top left corner. What is drawn within the caption bar shows.
    TCanvas& Canvas() { return canvas_; }
    // The region is in screen coordinates. Null stands for all of the frame.
    void PaintBorder(const TRegion* region);
    void SetButtons(std::vector<CaptionButton> buttons) { buttons_ = std::move(buttons); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // As sharp as the screen, for the sake of the caption's text.
    class SharpCanvas : public WidgetCanvas {
    public:
        SharpCanvas(WindowFrame& frame, const bool& painting);
        qreal Density() const override { return frame_.devicePixelRatio(); }

    private:
        const WindowFrame& frame_;
    };

    TFormBorderStyle Style() const;
    Qt::Edges EdgesAt(QPoint point) const;
    std::optional<CaptionButton> ButtonAt(QPoint point) const;
    bool Allows(TBorderIcon action) const;
    void Act(TBorderIcon action);

    TForm& form_;
    SharpCanvas canvas_;
    std::vector<CaptionButton> buttons_;
    // What the left mouse button went down on: one of the buttons, or else the bar.
    std::optional<CaptionButton> pressed_;
    std::optional<QPoint> dragStart_;
};

}  // namespace torvanel
