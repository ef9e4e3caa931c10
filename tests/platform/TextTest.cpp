/*
 * Checks conversion between single-byte text and Unicode, letter case, the display of paths, and
 * the two ways to read a number: StrToInt rejects what LeadingInt reads as far as it can.
 */
#include <climits>

#include "platform/core/Numbers.h"
#include "platform/core/Unicode.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

TEST(Text, EveryByteSurvivesTheWayThroughUnicode) {
    EXPECT_EQ(ToAnsi(ToQString(AllCharacters())), AllCharacters());
    EXPECT_EQ(DisplayText("\x80\x8E\x9F\xE9").Utf8(), "€ŽŸé");
}

TEST(Text, IsComposedAndThenWrittenWithAQuestionMarkForEachMissingCharacter) {
    EXPECT_EQ(ToAnsi("Bjo\u0308rk"), "Bj\xF6rk");
    // The note is a surrogate pair in UTF-16 but yields one question mark.
    EXPECT_EQ(ToAnsi("a日🎵\u0080z"), "a???z");
}

TEST(Text, CaseConversionCoversTheCodePageAndKeepsTheLength) {
    const AnsiString lower = ToAnsi("azàöøþšœžÿ ßµƒ÷×1");
    const AnsiString upper = ToAnsi("AZÀÖØÞŠŒŽŸ ßµƒ÷×1");
    EXPECT_EQ(AnsiUpperCase(lower), upper);
    EXPECT_EQ(AnsiLowerCase(upper), lower);
}

TEST(Text, EachNameOfAPathIsShownInItsOwnEncoding) {
    // The folder is UTF-8 and the file name is not, so one decoding for the whole path would spoil
    // one of them.
    EXPECT_EQ(DisplayText::OfPath("/Björk/J\xF3ga.mp3").Utf8(), "/Björk/Jóga.mp3");
    EXPECT_EQ(DisplayText::OfPath("caf\xE9").Utf8(), "café");
}

TEST(Numbers, StrToIntTakesWholeNumbersOnly) {
    EXPECT_EQ(StrToInt(" -12"), -12);
    // 4294967297 is 2 to the 32nd plus 1 and would wrap to 1.
    for (const char* text : {"", " ", "-", "12a", "1.5", "12 ", "4294967297"}) {
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
    }
}

TEST(Numbers, LeadingIntStopsAtTheFirstOtherCharacterAndDoesNotWrap) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"x1", 0}, {" \t+07 of 12", 7}, {"-1", -1}, {"4294967297", INT_MAX}};
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingInt(text), value) << text;
}

}  // namespace
}  // namespace torvanel
