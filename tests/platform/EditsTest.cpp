/*
 * Checks three things about edit controls: the length limit, what happens to an exception from a
 * handler, and that bytes pass unchanged. In the limit test SetText acts as the program and may
 * exceed MaxLength, while insert acts as the user.
 */
#include <QTest>

#include "platform/controls/Edits.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

TEST(Edit, MaxLengthLimitsTheUserButNotTheProgram) {
    const struct {
        const char* text;
        int start, length;
        const char *inserted, *result;
    } cases[] = {
        {"abc", 3, 0, "d", "abcd"},      {"abcd", 4, 0, "e", "abcd"},
        {"aaaa", 0, 0, "a", "aaaa"},     {"ad", 1, 0, "bcxyz", "abcd"},
        {"abcd", 1, 2, "123", "a12d"},   {"abcdefg", 2, 0, "x", "abcdefg"},
        {"abcdefg", 2, 1, "", "abdefg"}, {"abc", 3, 0, "🎵", "abc"},
    };
    TEdit edit;
    edit.MaxLength = 4;
    for (const auto& [text, start, length, inserted, result] : cases) {
        edit.SetText(text);
        edit.SetSelStart(start);
        edit.SetSelLength(length);
        // Replacing two characters of "abcd" leaves room for two, so "123" gives "a12d". The music
        // note needs two UTF-16 units and is dropped whole when one is left.
        edit.insert(inserted);
        EXPECT_EQ(edit.Text(), result) << inserted << " into " << text;
    }
}

TEST(Edit, HandlersExceptionGoesToStandardErrorWhenThereIsNoApplicationToShowIt) {
    TEdit edit;
    edit.OnChange = [](TObject*) { throw Exception("Trouble"); };
    const ExceptionDisplay box = ExchangeExceptionDisplay(nullptr);
    testing::internal::CaptureStderr();
    edit.SetText("Changed");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Trouble\n");
    // The display is shared by the process, so the former one is put back for later tests.
    ExchangeExceptionDisplay(box);
}

TEST(Edit, EveryByteSurvivesTheWayInAndOut) {
    TEdit edit;
    TComboBox box;
    edit.SetText(AllCharacters());
    box.SetText(AllCharacters());
    EXPECT_EQ(edit.Text(), AllCharacters());
    EXPECT_EQ(box.Text(), AllCharacters());
}

}  // namespace
}  // namespace torvanel
