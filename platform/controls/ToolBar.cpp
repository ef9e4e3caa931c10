/*
 * Sizes and paints the parts of a tool bar from the font, the icon size and the palette. TCoolBar
 * takes its minimum size from its child and adds one pixel of height, and each resize gives the
 * child the full width and that one pixel less in height.
 */
#include "platform/controls/ToolBar.h"

#include <QPainter>

namespace torvanel {

TToolButton::TToolButton(TWinControl* owner) : PushControl(owner) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
}

// Tighter than Qt's hint, so that a button outgrows its designed size only for a wider font.
QSize TToolButton::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextSingleLine, text());
    // An icon 24 pixels square over a caption 40 wide and 15 high asks for 48 by 47.
    return {std::max(caption.width(), iconSize().width()) + 8,
            iconSize().height() + caption.height() + 8};
}

void TToolSeparator::paintEvent(QPaintEvent*) {
    constexpr int kInset = 6;
    QPainter(this).fillRect(width() / 2, kInset, 1, height() - 2 * kInset, palette().mid());
}

void TToolBar::SetImages(const TImageList& images) {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        // A button without an "ImageIndex" gets picture 0, because toInt makes 0 of a missing
        // property.
        button->setIcon(images.GetIcon(button->property("ImageIndex").toInt()).Handle());
    }
}

QSize TCoolBar::minimumSizeHint() const {
    const QWidget* band = Band();
    return band ? band->minimumSizeHint().expandedTo(band->minimumSize()) + QSize(0, 1) : QSize();
}

void TCoolBar::paintEvent(QPaintEvent*) {
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, palette().window().color().lighter(105));
    shade.setColorAt(1, palette().window().color().darker(108));
    QPainter(this).fillRect(rect(), shade);
}

void TCoolBar::resizeEvent(QResizeEvent*) {
    if (QWidget* band = Band()) band->resize(width(), height() - 1);
}

QWidget* TCoolBar::Band() const { return findChild<QWidget*>({}, Qt::FindDirectChildrenOnly); }

}  // namespace torvanel
