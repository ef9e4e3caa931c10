/*
 * Adds csAcceptsControls to a plain status bar's style and expects exactly that set, so another
 * difference fails too.
 */
#include "components/KStatus.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

TEST(KStatus, DiffersFromAStatusBarOnlyInAcceptingControls) {
    TControlStyle style = TStatusBar().ControlStyle;
    EXPECT_FALSE(style.Contains(csAcceptsControls));
    style.Include(csAcceptsControls);
    EXPECT_EQ(TKStatus().ControlStyle, style);
}

}  // namespace
}  // namespace torvanel
