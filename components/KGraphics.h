// Plots formulas in x onto a canvas: a background, a grid, an axis cross, and a curve for each.
#pragma once

#include "components/plot/KParser.h"
#include "platform/core/Component.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Canvas.h"

namespace torvanel {

// A change of any property shows at the next DrawToCanvas.
class TKGraphics : public TComponent {
public:
    using TComponent::TComponent;

    // A line for each curve in all three: its formula, its TColor in decimal, and its step in x.
    TStrings* Expressions() { return &expressions_; }
    TStrings* Colors() { return &colors_; }
    TStrings* Steps() { return &steps_; }
    void SetExpressions(const TStrings* lines) { expressions_.Assign(lines); }
    void SetColors(const TStrings* lines) { colors_.Assign(lines); }
    void SetSteps(const TStrings* lines) { steps_.Assign(lines); }

    TColor Background = clWhite;
    // Without it, what already has the background's colour fences the background in.
    bool ClearCanvas = true;
    // Without it, the points of a curve are joined.
    bool PointsOnly = true;
    // When above 0, a point is not joined to one whose value, cut to a whole number, is this far
    // off.
    long double Y_MaxDifference = 0;
    bool Cross = true;
    TColor CrossColor = clBlack;
    bool Grid = false;
    TColor GridColor = clSilver;
    long double GridSpace = 1;

    // The window on the world, with y growing upward, and its size in pixels.
    long double X_From = -10, X_To = 10;
    long double Y_From = -10, Y_To = 10;
    int DestinationWidth = 640;
    int DestinationHeight = 480;

    void SetAbstand(long double value) { Y_MaxDifference = value; }
    void SetGridSpace(long double value) { GridSpace = value; }
    void SetMinusX(long double value) { X_From = value; }
    void SetPlusX(long double value) { X_To = value; }
    void SetMinusY(long double value) { Y_From = value; }
    void SetPlusY(long double value) { Y_To = value; }
    void SetDestWidth(int value) { DestinationWidth = value; }
    void SetDestHeight(int value) { DestinationHeight = value; }

    // The column of x and the row of y, in `size` pixels that show the world from `from` to `to`.
    static int UmrechnenX(long double x, int size, double from, double to);
    static int UmrechnenY(long double y, int size, double from, double to);

    // Returns 0, or the number (from 1) of the last formula that could not be parsed, or -1 when
    // cancelled. Handles pending messages before each grid line and each curve. Raises Exception,
    // before it draws, for a null canvas and for settings that describe no picture.
    int DrawToCanvas(TCanvas* canvas);
    // For a handler that runs during a drawing.
    void Cancel() { Cancelled = true; }

private:
    class Drawing;

    TStringList expressions_;
    TStringList colors_;
    TStringList steps_;
    bool Cancelled = false;
};

namespace Kgraphics {
void Register();
}

}  // namespace torvanel
