// What a full plot costs.
#include <benchmark/benchmark.h>

#include "components/KGraphics.h"

namespace torvanel {
namespace {

void PlotTenJoinedCurves(benchmark::State& state) {
    TKGraphics plot(nullptr);
    // Joining the points makes each curve a chain of lines, more to draw than the default single
    // pixels.
    plot.PointsOnly = false;
    for (const char* formula : {"sin(x)", "cos(x)*3", "tan(x)", "1/x", "x^2/10-5", "ln(abs(x))",
                                "x mod 3", "sin(x)^2+3*x", "2^x", "lg(x)"}) {
        plot.Expressions()->Add(formula);
        // DrawCurve raises the stride of 0 to 1 pixel, so each formula is evaluated at all 640
        // columns.
        plot.Steps()->Add("0");
        plot.Colors()->Add("255");
    }
    TBitmap bitmap(640, 480);
    for ([[maybe_unused]] auto iteration : state) plot.DrawToCanvas(bitmap.Canvas());
}
BENCHMARK(PlotTenJoinedCurves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvanel
