#include "platform/forms/FrameDrawing.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

QFont ToQFont(const TFont& font) {
    QFont converted(ToQString(font.Name));
    if (font.Height != 0) converted.setPixelSize(std::abs(font.Height));
    converted.setBold(font.Style.Contains(fsBold));
    converted.setItalic(font.Style.Contains(fsItalic));
    converted.setUnderline(font.Style.Contains(fsUnderline));
    converted.setStrikeOut(font.Style.Contains(fsStrikeOut));
    return converted;
}

// Strokes within a square of 8 around the origin.
QPainterPath SymbolOf(unsigned symbol) {
    QPainterPath path;
    const auto stroke = [&path](const QPolygonF& points) { path.addPolygon(points); };
    switch (symbol) {
        case DFCS_CAPTIONCLOSE:
            stroke({{-3.2, -3.2}, {3.2, 3.2}});
            stroke({{-3.2, 3.2}, {3.2, -3.2}});
            break;
        case DFCS_CAPTIONMIN: stroke({{-3.5, 3.5}, {3.5, 3.5}}); break;
        case DFCS_CAPTIONMAX: path.addRect(-3.5, -3.5, 7, 7); break;
        case DFCS_CAPTIONRESTORE:
            path.addRect(-3.5, -1.5, 5, 5);
            stroke({{-1.5, -1.5}, {-1.5, -3.5}, {3.5, -3.5}, {3.5, 1.5}, {1.5, 1.5}});
            break;
        default:
            path.moveTo(-2.3, -2);
            path.cubicTo(-2.3, -5, 3.5, -5, 2, -1.5);
            path.quadTo(0, -0.5, 0, 1);
            stroke({{0, 3.5}, {0, 3.6}});
    }
    return path;
}

}  // namespace

int TextWidth(const TFont& font, const DisplayText& text) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

void DrawTextA(TCanvas& canvas, const DisplayText& text, const TRect& rect, const TFont& font,
               TColor color) {
    if (rect.Width() <= 0) return;
    QPainter painter(&canvas.Surface());
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(color));
    painter.drawText(
        ToQRect(rect), Qt::AlignVCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(ToQString(text), Qt::ElideRight, rect.Width()));
}

TIcon LoadIconA(TSystemIcon) {
    return TIcon(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon));
}

void DrawIconEx(TCanvas& canvas, const TRect& rect, const TIcon& icon) {
    QPainter painter(&canvas.Surface());
    icon.Handle().paint(&painter, ToQRect(rect));
}

void DrawFrameControl(TCanvas& canvas, const TRect& rect, unsigned state) {
    const QPalette palette = QApplication::palette();
    const QRect face = ToQRect(rect);
    QPainter painter(&canvas.Surface());
    painter.fillRect(face, palette.shadow());
    painter.fillRect(face.adjusted(0, 0, -1, -1), palette.button());

    const auto group = (state & DFCS_INACTIVE) != 0 ? QPalette::Disabled : QPalette::Active;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(face.center());
    painter.strokePath(SymbolOf(state & ~DFCS_INACTIVE),
                       QPen(palette.brush(group, QPalette::ButtonText), 1.3));
}

}  // namespace torvanel
