/*
 * Registers eight component units, then checks the shared ComponentPalette. ElementsAre allows a
 * single page and SizeIs wants eight entries on it, so a unit that picks another page fails the
 * test.
 */
#include "components/EnhancedForm.h"
#include "components/KEdit.h"
#include "components/KGraphics.h"
#include "components/KHTML.h"
#include "components/KParser.h"
#include "components/KReg.h"
#include "components/KSnapShot.h"
#include "components/KStatus.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

TEST(Palette, EachUnitPutsAComponentOfItsOwnOnTheOnePage) {
    for (const auto add :
         {Enhancedform::Register, Kedit::Register, Kgraphics::Register, Khtml::Register,
          Kparser::Register, Kreg::Register, Ksnapshot::Register, Kstatus::Register}) {
        add();
    }
    EXPECT_THAT(ComponentPalette, ElementsAre(testing::Pair("Torvanel", SizeIs(8))));
}

}  // namespace
}  // namespace torvanel
