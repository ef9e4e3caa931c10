#include "platform/forms/WindowFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWhatsThis>
#include <QWindow>

#include "platform/forms/Form.h"
#include "platform/forms/Windowing.h"

namespace torvanel {
namespace {

// How far along the border a corner can be grabbed.
constexpr int kCornerReach = 16;

Qt::CursorShape CursorFor(Qt::Edges edges) {
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) return Qt::SizeHorCursor;
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

}  // namespace

WindowFrame::SharpCanvas::SharpCanvas(WindowFrame& frame, const bool& painting)
    : WidgetCanvas(
          frame, [&frame] { return QRect(0, 0, frame.form_.width(), frame.Margins().top()); },
          painting),
      frame_(frame) {}

WindowFrame::WindowFrame(TForm& form, const bool& formIsPainting)
    : QWidget(&form), form_(form), canvas_(*this, formIsPainting) {
    // So that painting the frame does not paint the form beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QMargins WindowFrame::Margins() const {
    const TFormBorderStyle style = Style();
    if (style == bsNone) return {};
    const int side = GetSystemMetrics(IsSizeable(style) ? SM_CXFRAME : SM_CXDLGFRAME);
    const int rim = GetSystemMetrics(IsSizeable(style) ? SM_CYFRAME : SM_CYDLGFRAME);
    const int caption = GetSystemMetrics(IsToolWindow(style) ? SM_CYSMCAPTION : SM_CYCAPTION);
    return {side, rim + caption, side, rim};
}

QSize WindowFrame::SmallestSize() const {
    constexpr int kWidthInIcons = 8;
    const int bar = Style() == bsNone ? 0 : kWidthInIcons * GetSystemMetrics(SM_CXSMICON);
    return QSize(bar, 0).grownBy(Margins());
}

void WindowFrame::Fit() {
    setGeometry(form_.rect());
    setMask(QRegion(rect()) - form_.contentsRect());
    // An empty mask would count as none, and cover the client area.
    setVisible(!mask().isEmpty());
    canvas_.Erase();
    raise();
}

void WindowFrame::PaintBorder(const TRegion* region) {
    update(region ? region->Handle().translated(-form_.geometry().topLeft()) : QRegion(rect()));
}

void WindowFrame::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), palette().window());
    canvas_.Present();

    QPainter painter(this);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(palette().shadow().color());
    painter.drawRect(outline);
    if (pressed_) painter.fillRect(ToQRect(pressed_->place), QColor(0, 0, 0, 60));
}

void WindowFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragStart_.reset();
    if (const Qt::Edges edges = EdgesAt(event->pos())) {
        form_.windowHandle()->startSystemResize(edges);
    } else if (const auto button = ButtonAt(event->pos())) {
        if (Allows(button->kind)) pressed_ = button;
        update();
    } else if (event->pos().y() < Margins().top()) {
        // The move begins with the first motion. Begun now, it would swallow a double-click.
        dragStart_ = event->pos();
    }
}

void WindowFrame::mouseMoveEvent(QMouseEvent* event) {
    setCursor(CursorFor(EdgesAt(event->pos())));
    if (dragStart_ && event->buttons().testFlag(Qt::LeftButton) &&
        (event->pos() - *dragStart_).manhattanLength() >= QApplication::startDragDistance() / 2) {
        dragStart_.reset();
        form_.windowHandle()->startSystemMove();
    }
}

void WindowFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragStart_.reset();
    const std::optional<CaptionButton> pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed) return;
    update();
    if (ButtonAt(event->pos()) == pressed) Act(pressed->kind);
}

void WindowFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && std::exchange(dragStart_, std::nullopt) &&
        Allows(biMaximize)) {
        Act(biMaximize);
    }
}

// A form that is being designed has the full frame, whatever it will have later.
TFormBorderStyle WindowFrame::Style() const {
    return form_.ComponentState.Contains(csDesigning) ? bsSizeable : form_.BorderStyle();
}

Qt::Edges WindowFrame::EdgesAt(QPoint point) const {
    const QMargins margins = Margins();
    const QRect withinBorder = rect().marginsRemoved(
        {margins.left(), margins.bottom(), margins.right(), margins.bottom()});
    if (!IsSizeable(Style()) || form_.isMaximized() || withinBorder.contains(point)) return {};

    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < kCornerReach);
    edges.setFlag(Qt::TopEdge, point.y() < kCornerReach);
    edges.setFlag(Qt::RightEdge, point.x() >= std::max(width() - kCornerReach, kCornerReach));
    edges.setFlag(Qt::BottomEdge, point.y() >= std::max(height() - kCornerReach, kCornerReach));
    return edges;
}

std::optional<CaptionButton> WindowFrame::ButtonAt(QPoint point) const {
    for (const CaptionButton& button : buttons_) {
        if (ToQRect(button.place).contains(point)) return button;
    }
    return std::nullopt;
}

bool WindowFrame::Allows(TBorderIcon action) const {
    const bool changesState = action == biMinimize || action == biMaximize;
    return form_.BorderIcons().Contains(action) && (!changesState || IsFullWindow(Style()));
}

// Once the mouse event is over, because closing the form may free this frame.
void WindowFrame::Act(TBorderIcon action) {
    QTimer::singleShot(0, &form_, [&form = form_, action] {
        switch (action) {
            case biSystemMenu: return form.Close();
            case biMinimize: return form.SetWindowState(wsMinimized);
            case biMaximize:
                return form.SetWindowState(form.isMaximized() ? wsNormal : wsMaximized);
            case biHelp: return QWhatsThis::enterWhatsThisMode();
        }
    });
}

}  // namespace torvanel
