/*
 * Paints a plot in layers, background, grid, cross and curves, so that each lies over the one
 * before. DrawToCanvas creates a Drawing, whose constructor refuses unusable settings before a
 * pixel changes. The Drawing turns world values into pixels and has one engine evaluate each
 * formula from column to column. Pending messages are handled between the steps, and a handler
 * that calls Cancel makes the steps return false, which ends in kCancelled.
 */
#include "components/KGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "components/Palette.h"
#include "components/plot/Viewport.h"
#include "platform/forms/Application.h"

namespace torvanel {
namespace {

// Cannot be mistaken for the results of DrawCurves, which are 0 or a formula number from 1 up.
constexpr int kCancelled = -1;
constexpr TPoint kBackgroundSeed{10, 10};

struct Range {
    long double from, to;

    long double Span() const { return to - from; }
    double From() const { return static_cast<double>(from); }
    double To() const { return static_cast<double>(to); }
    // Tests the bounds as double, since that is how ColumnOf and RowOf get them: two that differ
    // only as long double would become equal there. A range that runs downward is usable, with a
    // negative span.
    bool IsUsable() const { return std::isfinite(From()) && std::isfinite(To()) && From() != To(); }
};

}  // namespace

// One call of DrawToCanvas. It keeps the window and the size that it started with, and reads every
// other property when it needs it. A step that returns false has been cancelled.
class TKGraphics::Drawing {
public:
    Drawing(const TKGraphics& plot, TCanvas& canvas) : plot_(plot), canvas_(canvas) {
        if (!x_.IsUsable() || !y_.IsUsable()) {
            throw Exception("X_From and X_To, and Y_From and Y_To, must be two different numbers");
        }
        if (width_ <= 0 || height_ <= 0) {
            throw Exception("DestinationWidth and DestinationHeight must be greater than 0");
        }
        // GridSpace is a divisor in DrawGrid, so it matters only when there is a grid.
        if (plot.Grid && (plot.GridSpace == 0 || !std::isfinite(plot.GridSpace))) {
            throw Exception("GridSpace must be a number other than 0");
        }
    }

    int Draw() {
        PaintBackground();
        if (plot_.Grid && !DrawGrid()) return kCancelled;
        if (plot_.Cross) DrawCross();
        return DrawCurves();
    }

private:
    // Where the curve has come to. A column or a row of -1 stands for no point.
    struct Trail {
        FarPoint point{-1, -1};
        std::optional<long double> y;
    };

    FarPixel Column(long double x) const { return ColumnOf(x, width_, x_.From(), x_.To()); }
    FarPixel Row(long double y) const { return RowOf(y, height_, y_.From(), y_.To()); }

    bool PumpUnlessCancelled() const {
        if (plot_.Cancelled) return false;
        PumpMessages();
        return true;
    }

    void Line(TPoint from, TPoint to) {
        canvas_.MoveTo(from.X, from.Y);
        canvas_.LineTo(to.X, to.Y);
    }
    // LineTo leaves out its end point, so the line covers the columns 1 to width_ - 1.
    void Horizontal(int row) { Line({1, row}, {width_, row}); }
    void Vertical(int column) { Line({column, 1}, {column, height_}); }

    void PaintBackground() {
        if (plot_.ClearCanvas) {
            canvas_.Brush.Color = clSilver;
            canvas_.FillRect({0, 0, width_, height_});
        }
        canvas_.Brush.Color = plot_.Background;
        // The fill spreads from the seed until it meets pixels that already have the Background
        // colour. The silver laid down before clears such borders out of its way.
        canvas_.FloodFill(kBackgroundSeed.X, kBackgroundSeed.Y, plot_.Background, fsBorder);
    }

    bool DrawGrid() {
        const long double space = plot_.GridSpace;
        // The distance between grid lines in whole pixels. With the default settings it is 640 * 1
        // / 20 = 32 across and 480 * 1 / 20 = 24 down.
        const FarPixel dx = std::trunc(width_ * space / x_.Span());
        const FarPixel dy = std::trunc(height_ * space / y_.Span());
        // The grid grows outward from the axes in four runs. Rows count downward, so a positive dy
        // leads toward y_.from.
        const struct {
            void (Drawing::*draw)(int);
            FarPixel origin, stride;
            long double bound;
            int extent;
        } directions[] = {
            {&Drawing::Horizontal, Row(0), dy, y_.from, canvas_.Height()},
            {&Drawing::Horizontal, Row(0), -dy, y_.to, canvas_.Height()},
            {&Drawing::Vertical, Column(0), dx, x_.to, canvas_.Width()},
            {&Drawing::Vertical, Column(0), -dx, x_.from, canvas_.Width()},
        };

        canvas_.Pen.Color = plot_.GridColor;
        for (const auto& [draw, origin, stride, bound, extent] : directions) {
            // The lines between the axis and the bound. A bound of -10 with a space of 3 gives
            // -3.33, cut to -3, so 3 lines.
            const long double count = std::fabs(std::trunc(bound / space));
            for (const int line : VisibleGridLines(origin, stride, count, extent)) {
                if (!PumpUnlessCancelled()) return false;
                (this->*draw)(line);
            }
        }
        return true;
    }

    void DrawCross() {
        canvas_.Pen.Color = plot_.CrossColor;
        Horizontal(Saturate(Row(0)));
        Vertical(Saturate(Column(0)));
    }

    int DrawCurves() {
        int lastUnparsed = 0;
        // Line i of all three lists belongs together. A formula that fails to parse does not stop
        // the others, and only the last failure is reported: if the second and the fifth fail, the
        // result is 5.
        for (int i = 0; i < plot_.expressions_.Count(); ++i) {
            if (!PumpUnlessCancelled()) return kCancelled;
            engine_.Expression = plot_.expressions_.Strings(i);
            // Comes before the parse, so even a formula that fails leaves its step to later curves
            // whose own cannot be read.
            TakeStep(plot_.steps_.Strings(i));
            const TColor color = LeadingInt(plot_.colors_.Strings(i).View());
            if (!engine_.CreateTree()) {
                lastUnparsed = i + 1;
            } else if (!DrawCurve(color)) {
                return kCancelled;
            }
        }
        return lastUnparsed;
    }

    void TakeStep(const AnsiString& text) {
        try {
            step_ = engine_.StrToLongDouble(text);
        } catch (const Exception&) {
            // The step of the curve before stays.
        }
    }

    bool DrawCurve(TColor color) {
        // A step of 0.1 in a span of 20 gives 640 * 0.1 / 20 = 3.2, so 3 pixels. The lower limit
        // of 1 keeps the loop moving for steps that are tiny, 0 or negative.
        const int stride = std::max(1, Saturate(std::trunc(width_ * step_ / x_.Span())));
        // The first point beyond the canvas is the last that can leave a mark on it.
        const auto last = std::min<std::int64_t>(width_, std::int64_t{canvas_.Width()} + stride);
        canvas_.Pen.Color = color;
        Trail trail;
        // The column is 64 bits wide, because adding the stride may pass the end of int.
        for (std::int64_t column = 1; column <= last; column += stride) {
            if (plot_.Cancelled) return false;
            // With the default window, column 320 is 320 * 20 / 640 - 10 = 0. There 1/x has no
            // value, so the trail is dropped and no line bridges the gap.
            if (const auto y = ValueAt(column * x_.Span() / width_ + x_.from)) {
                DrawPoint(trail, column, *y);
            } else {
                trail = {};
            }
        }
        return true;
    }

    // The engine takes its variable as text, hence the conversion for each point. An exception and
    // a result that is not finite both count as no point.
    std::optional<long double> ValueAt(long double x) {
        engine_.X = engine_.LongDoubleToStr(x);
        try {
            const long double y = engine_.Evaluate();
            return std::isfinite(y) ? std::optional(y) : std::nullopt;
        } catch (const Exception&) {
            return std::nullopt;
        }
    }

    void DrawPoint(Trail& trail, FarPixel column, long double y) {
        const long double limit = plot_.Y_MaxDifference;
        // Only the earlier value is cut. With a limit of 5, going from 3.9 to 8.2 is a jump, since
        // 8.2 - 3 = 5.2.
        const bool jumps = limit > 0 && trail.y && std::fabs(std::trunc(*trail.y) - y) >= limit;
        if (jumps || plot_.PointsOnly) trail = {};

        // A line leaves out its end, so one from the diagonal neighbour marks a single pixel.
        const FarPoint to{column, Row(y)};
        FarPoint from = trail.point;
        if (from.column == -1) from.column = to.column - 1;
        if (from.row == -1) from.row = to.row - 1;
        // A steep curve can reach rows that a TPoint cannot hold, so both ends are clipped before
        // they are drawn.
        Line(ClipToward(from, to), ClipToward(to, from));
        trail = {to, y};
    }

    // Must stay ahead of the members below, whose initializers read it.
    const TKGraphics& plot_;
    TCanvas& canvas_;
    const Range x_{plot_.X_From, plot_.X_To};
    const Range y_{plot_.Y_From, plot_.Y_To};
    const int width_ = plot_.DestinationWidth;
    const int height_ = plot_.DestinationHeight;
    KParser engine_;
    long double step_ = 1;
};

int TKGraphics::UmrechnenX(long double x, int size, double from, double to) {
    return Saturate(ColumnOf(x, size, from, to));
}

int TKGraphics::UmrechnenY(long double y, int size, double from, double to) {
    return Saturate(RowOf(y, size, from, to));
}

int TKGraphics::DrawToCanvas(TCanvas* canvas) {
    if (!canvas) throw Exception("A plot needs a canvas");
    // Clears a Cancel left from before, so only one made during this drawing counts.
    Cancelled = false;
    return Drawing(*this, *canvas).Draw();
}

void Kgraphics::Register() { RegisterComponents<TKGraphics>(kPalettePage); }

}  // namespace torvanel
