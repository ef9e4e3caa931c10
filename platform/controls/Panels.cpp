/*
 * Adds clicks to labels, a coloured bar to splitters and a mouse style to the status bar.
 * QSplitter calls createHandle when it needs a bar, and the bar reads BarColor from its splitter
 * at each paint, so a new colour shows at the next repaint.
 */
#include "platform/controls/Panels.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/core/AnsiString.h"
#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

class SplitterBar : public QSplitterHandle {
public:
    explicit SplitterBar(TSplitter& owner)
        : QSplitterHandle(owner.orientation(), &owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), ToQColor(owner_.BarColor));
    }

private:
    const TSplitter& owner_;
};

}  // namespace

AnsiString TLabel::Caption() const { return ToAnsi(text()); }

// Only the widget that takes the press is told of the release.
void TLabel::mousePressEvent(QMouseEvent* event) { event->setAccepted(OnClick != nullptr); }

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go of the button outside the label calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) Fire(OnClick, this);
}

void TSplitter::SetFirstSize(int size) {
    // Only the second control gets a stretch factor here, so it takes the change when the splitter
    // is resized.
    setStretchFactor(1, 1);
    setSizes({size, 1});
}

QSplitterHandle* TSplitter::createHandle() { return new SplitterBar(*this); }

TStatusBar::TStatusBar(TWinControl* owner) : Control(owner) {
    ControlStyle = {csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks};
}

}  // namespace torvanel
