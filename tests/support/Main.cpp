// The entry of the test programs: an application object, in a home folder of its own.
#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "tests/support/Files.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const torvanel::TempHome home;
    // The formulas in the tests are written with a decimal point, whatever the user's language.
    setenv("LC_ALL", "C.UTF-8", 1);
    // Only the desktop tests, whose script names the display's kind, show on a screen.
    const char* desktop = std::getenv("BREVITUNE_TEST_DESKTOP");
    setenv("QT_QPA_PLATFORM", desktop ? desktop : "offscreen", 1);

    torvanel::TApplication application;
    application.Initialize();
    return RUN_ALL_TESTS();
}
