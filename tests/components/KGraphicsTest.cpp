/*
 * Checks a plotter that draws a background, an optional grid, the axes and then one curve per
 * formula on a canvas. A formula, its step and its colour are lines with the same index in three
 * lists. Drawing handles messages as it goes, so it can be cancelled from a timer, and its result
 * tells how it went. The tests then look for pixels of a given colour on a 640 by 480 bitmap.
 */
#include <climits>

#include <QTimer>

#include "components/KGraphics.h"
#include "platform/core/ScopedValue.h"
#include "platform/forms/Application.h"
#include "tests/support/Checks.h"
#include "tests/support/Pixels.h"

namespace torvanel {
namespace {

class KGraphics : public testing::Test {
protected:
    void Add(const char* formula, const char* step, TColor color = kRed) {
        plot.Expressions()->Add(formula);
        plot.Steps()->Add(step);
        plot.Colors()->Add(IntToStr(color));
    }

    // Returns 0 when every formula was drawn, the number of the last one that did not parse,
    // counted from 1, or -1 after a cancel.
    int Draw() { return plot.DrawToCanvas(bitmap.Canvas()); }
    TColor At(int x, int y) const { return PixelAt(bitmap.Canvas(), x, y); }
    std::vector<TPoint> Pixels(TColor color = kRed) const {
        return PixelsOf(bitmap.Canvas(), color);
    }

    TKGraphics plot{nullptr};
    TBitmap bitmap{640, 480};
};

TEST_F(KGraphics, ConvertsWorldToPixels) {
    // Pixels are cut, not rounded (25.9 gives 25), and rows count from the top, so 2 of 2.5 lies
    // at 100 - 80 = 20. Values too large for an int stop at its limit.
    EXPECT_EQ(TKGraphics::UmrechnenX(2.59L, 100, 0, 10), 25);
    EXPECT_EQ(TKGraphics::UmrechnenY(2, 100, 0, 2.5), 20);
    EXPECT_EQ(TKGraphics::UmrechnenY(-1e300L, 100, 0, 1), INT_MAX);
}

TEST_F(KGraphics, PointsAreSinglePixelsAStepApart) {
    Add("x", "1");
    EXPECT_EQ(Draw(), 0);
    // The axis runs from -10 to 10, so a step of 1 is 32 pixels, and x = 10 would already lie at
    // column 640, outside the bitmap.
    ASSERT_THAT(Pixels(), SizeIs(20));
    EXPECT_EQ(Pixels().front(), (TPoint{0, 478}));
    EXPECT_EQ(Pixels().back(), (TPoint{608, 22}));
}

TEST_F(KGraphics, UnusableStepMeansEveryColumnOrTheStepBefore) {
    Add("1", "-1", kRed);
    Add("2", "0.1", kBlue);
    Add("3", "1e99999", kBlue);
    Draw();
    EXPECT_THAT(Pixels(kRed), SizeIs(640));
    // 0.1 is 3.2 pixels, cut to 3, which gives 214 columns from 0 to 639. The last step is too
    // large for a number, so that curve takes the same one.
    EXPECT_THAT(Pixels(kBlue), SizeIs(2 * 214));
}

TEST_F(KGraphics, GridAndCrossRunThroughTheOriginOnTheBackground) {
    plot.Background = kBlue;
    plot.Grid = true;
    plot.GridColor = kRed;
    plot.SetMinusX(-5);
    plot.SetPlusX(15);
    Draw();
    // From -5 to 15 the origin lies at 5 / 20 * 640 = 160. The axes are drawn over the grid lines
    // that run there.
    EXPECT_THAT((std::vector{At(160, 5), At(5, 240)}), testing::Each(clBlack));
    EXPECT_THAT((std::vector{At(32, 5), At(608, 5), At(5, 0), At(5, 456)}), testing::Each(kRed));
    EXPECT_THAT((std::vector{At(33, 5), At(639, 479)}), testing::Each(kBlue));
}

TEST_F(KGraphics, ResultNamesTheLastFormulaThatDidNotParse) {
    for (const char* formula : {"x", "x+", "/x", "x-1"}) Add(formula, "1");
    EXPECT_EQ(Draw(), 3);
    // The curves around the faulty formulas are still drawn; x-1 has one point fewer, because -11
    // falls below the picture.
    EXPECT_THAT(Pixels(), SizeIs(20 + 19));
}

TEST_F(KGraphics, MissingColourLineIsRaisedAfterTheCurvesBefore) {
    Add("x", "1");
    plot.Expressions()->Add("1");
    plot.Steps()->Add("1");
    EXPECT_THROW(Draw(), EListError);
    EXPECT_THAT(Pixels(), SizeIs(20));
}

TEST_F(KGraphics, JoinedCurveBreaksWhereItHasNoValueOrJumps) {
    // The curves jump from about -1 to 1 near the axis. Row 245 lies between the two, so a red
    // pixel there means the jump was joined. A limit of 0 joins any jump, and a jump equal to the
    // limit already breaks the curve.
    const struct {
        const char* formula;
        long double maxDifference;
        bool joinedAtTheAxis;
    } cases[] = {
        {"abs(x-0.01)/(x-0.01)", 0, true},
        {"abs(x-0.01)/(x-0.01)", 2, false},
        {"abs(x)/x", 0, false},
        {"abs(x)/x+0.001*(x^2-0.01)^0.5", 0, false},
        // A jump of 1.8 counts as 0.9, from the value before cut to a whole number.
        {"0.9*abs(x-0.01)/(x-0.01)", 1, true},
    };
    plot.PointsOnly = false;
    for (const auto& [formula, maxDifference, joined] : cases) {
        // Steps and colours keep growing, but each pass adds the same values, so the first lines
        // still fit the new formula.
        plot.Expressions()->Clear();
        Add(formula, "0");
        plot.SetAbstand(maxDifference);
        Draw();
        EXPECT_EQ(testing::Value(Pixels(), testing::Contains(testing::Field(&TPoint::Y, 245))),
                  joined)
            << formula;
    }
}

TEST_F(KGraphics, CancelCountsOnlyDuringADrawing) {
    Add("x", "1");
    // Queued before the drawing starts, so it fires while the drawing handles messages. By then
    // the axes are there, but no curve.
    QTimer::singleShot(0, [&] { plot.Cancel(); });
    EXPECT_EQ(Draw(), -1);
    EXPECT_THAT(Pixels(), IsEmpty());
    EXPECT_EQ(At(320, 5), clBlack);

    plot.Cancel();
    EXPECT_EQ(Draw(), 0);
}

TEST_F(KGraphics, SettingsWithoutAPictureAreRefusedBeforeAnythingIsDrawn) {
    const std::function<void(TKGraphics&)> faults[] = {
        [](TKGraphics& p) { p.X_To = p.X_From; }, [](TKGraphics& p) { p.Y_To = NAN; },
        [](TKGraphics& p) { p.SetDestWidth(0); }, [](TKGraphics& p) { p.SetDestHeight(-1); },
        [](TKGraphics& p) { p.SetGridSpace(0); },
    };
    for (const auto& fault : faults) {
        TKGraphics faulty(nullptr);
        faulty.Grid = true;
        // Red is the colour searched for below, so even a filled background would be noticed.
        faulty.Background = kRed;
        fault(faulty);
        EXPECT_THROW(faulty.DrawToCanvas(bitmap.Canvas()), Exception);
    }
    EXPECT_THAT(Pixels(), IsEmpty());
}

TEST_F(KGraphics, NeedsACanvasButNoApplication) {
    EXPECT_THROW(plot.DrawToCanvas(nullptr), Exception);

    const ScopedValue<TApplication*> none(Application, nullptr);
    Add("x", "1");
    EXPECT_EQ(Draw(), 0);
    EXPECT_THAT(Pixels(), SizeIs(20));
}

TEST_F(KGraphics, LineBetweenHugeValuesCrossesWhereItShould) {
    plot.PointsOnly = false;
    // A step of 10 gives points at columns 0 and 320, with -2.5E300 and 7.5E300. The line crosses
    // zero after a quarter of the way, at column 80, and is so steep that it fills that whole
    // column.
    Add("1E300*(x+7.5)", "10");
    Draw();
    EXPECT_THAT(Pixels(),
                testing::AllOf(SizeIs(480), testing::Each(testing::Field(&TPoint::X, 80))));
}

// Would not end if the work grew with the settings.
TEST_F(KGraphics, ExtremeSettingsStillDraw) {
    plot.Grid = true;
    plot.SetGridSpace(1e-30L);
    Draw();
    EXPECT_EQ(At(320, 5), clBlack);

    Add("0", "0");
    plot.SetGridSpace(1e-7L);
    // The curve spans far more columns than the bitmap has, and the work must stay with the 640
    // that can be seen.
    plot.SetDestWidth(INT_MAX);
    Draw();
    EXPECT_THAT(Pixels(), SizeIs(640));
}

}  // namespace
}  // namespace torvanel
