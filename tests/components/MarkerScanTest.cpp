/*
 * Runs the scanners over short texts and compares both the returned flag and the collected list.
 * Expect drives a table of cases through any callable that takes a text, a list and a pump;
 * Between gives ScanMarked that shape for chosen markers.
 */
#include "components/html/MarkerScan.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

struct Case {
    const char* text;
    // Kept apart from values because the two can differ: "[a=never ends" counts as found but adds
    // nothing.
    bool found;
    std::vector<AnsiString> values;
};

void Expect(auto scan, const std::vector<Case>& cases) {
    for (const auto& [text, found, values] : cases) {
        // A new list for each case, so values cannot carry over.
        TStringList list;
        EXPECT_EQ(scan(text, list, [] {}), found) << text;
        EXPECT_EQ(LinesOf(list), values) << text;
    }
}

auto Between(Markers markers) {
    // The markers are copied, since the parameter is gone when the lambda runs.
    return [markers](const char* text, TStrings& list, const Pump& pump) {
        return ScanMarked(text, markers, list, pump);
    };
}

TEST(MarkerScan, Links) {
    Expect(ScanLinks, {
                          {"", false, {}},
                          {R"(<A href="a">x</A><A href=""><A href="a")", true, {"a", "", "a"}},
                          {R"(<a href="a"> <A id="x" href="b"> <A href=c>)", false, {}},
                          {R"(<A href="never ends)", true, {}},
                          {R"(<A href=")", false, {}},
                          {R"(<A href="dropped<A href="b">)", true, {"b"}},
                      });
}

TEST(MarkerScan, Images) {
    Expect(ScanImages, {
                           {R"(<IMG src="a"><IMG alt="x" src="b.png"> )", true, {"a", "b.png"}},
                           {R"(<IMG alt="x"><EMBED src="later.mid">)", true, {"later.mid"}},
                           {R"(<EMBED src="before.mid"><IMG alt="only">)", false, {}},
                           {R"(<IMG src="dropped<IMG goes on">)", true, {"goes on"}},
                           // The second marker is too near the end to be seen.
                           {R"(<IMG src="a">)", false, {}},
                       });
}

TEST(MarkerScan, MarkedValues) {
    Expect(Between({"[", "=", "]"}), {
                                         {"[a=1][b=22]", true, {"1", "22"}},
                                         {"x=1] [a=dropped[b]=2]", true, {"2"}},
                                         {"[a=dropped=3]", true, {"3"}},
                                         {"[a=never ends", true, {}},
                                     });
    // With no closing marker each value ends at once, giving two empty ones; with no opening
    // marker nothing is found.
    Expect(Between({"[", "=", ""}), {{"[a=1][b=22]", true, {"", ""}}});
    Expect(Between({"", "=", "]"}), {{"[a=1][b=22]", false, {}}});
}

TEST(MarkerScan, PumpsOnceForEachExaminedPosition) {
    TStringList list;
    int pumps = 0;
    ScanLinks(R"(12<A href="ab">)", list, [&] { ++pumps; });
    // The text has 15 characters, so the scan must jump ahead and not stop at each one.
    EXPECT_EQ(pumps, 6);
}

}  // namespace
}  // namespace torvanel
