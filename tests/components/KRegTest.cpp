#include "components/KReg.h"
#include "platform/Numbers.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"

namespace torvanel {
namespace {

class KReg : public testing::Test {
protected:
    KReg() {
        store.Firmenname = "maker";
        store.Programmname = "tool";
    }

    TempHome home;
    fs::path file = home.Path() / ".config/maker/tool.conf";
    TKReg store{nullptr};
};

TEST_F(KReg, EveryTextComesBackFromTheFileIntact) {
    const AnsiString texts[] = {AllCharacters(), "",         "  both ends  ", "a, b",
                                "\"quoted\"",    "100%",     "@Home",         "@Invalid()",
                                "back\\slash",   "; x = [y]"};
    for (int i = 0; const AnsiString& text : texts) store.Push(IntToStr(i++), text);

    // Under another key, which nothing in this process has seen and could remember.
    fs::copy_file(file, home.Path() / ".config/copy.conf");
    store.Firmenname = "";
    store.Programmname = "copy";
    for (int i = 0; const AnsiString& text : texts) EXPECT_EQ(store.Pop(IntToStr(i++)), text);
}

TEST_F(KReg, ReadingCreatesNothing) {
    EXPECT_EQ(store.Pop("Never"), "");
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST_F(KReg, CheckBoxIsTrueOnlyForAStoredOne) {
    TCheckBox box;
    box.SetChecked(true);
    store.PushCheckBox("Box", &box);
    EXPECT_TRUE(store.PopCheckBox("Box", false));
    EXPECT_FALSE(store.PopCheckBox("Missing", true));
    for (const char* text : {"0", "yes", "1 ", "01", "2"}) {
        store.Push("Box", text);
        EXPECT_FALSE(store.PopCheckBox("Box", true)) << text;
    }
}

TEST_F(KReg, FailedWriteIsRaisedAndKeepsWhatWasStored) {
    store.Push("Album", "Old");
    const std::string before = ReadFile(file);
    std::string raised;
    try {
        const FileSizeLimit limit(4);
        store.Push("Album", "New");
    } catch (const Exception& error) {
        raised = error.what();
    }
    EXPECT_EQ(raised, "Failed to set data for 'Album'");
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(store.Pop("Album"), "Old");
}

TEST_F(KReg, KeyThatCannotBeCreatedIsRaised) {
    home.Write(file.parent_path(), "A file where the folder should be");
    EXPECT_THAT([&] { store.Push("Year", "1"); }, Raises("Failed to set data for 'Year'"));
}

TEST_F(KReg, ValueThatIsNoTextIsRaised) {
    home.Write(file, "Size=@Size(1 2)\n");
    EXPECT_THAT([&] { store.Pop("Size"); }, Raises("Invalid data type for 'Size'"));
}

}  // namespace
}  // namespace torvanel
