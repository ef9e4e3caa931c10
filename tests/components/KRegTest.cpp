#include <QSettings>

#include "components/KReg.h"
#include "platform/core/Numbers.h"
#include "platform/core/Unicode.h"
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

const AnsiString kAwkwardTexts[] = {
    AllCharacters(), "",      "  both ends  ", "a, b",        "\"quoted\"", "100%",
    "\1abc",         "@Home", "@Invalid()",    "back\\slash", "; x = [y]",
};

TEST_F(KReg, EveryTextComesBackFromTheFileIntact) {
    for (int i = 0; const AnsiString& text : kAwkwardTexts) store.Push(IntToStr(i++), text);
    for (int i = 0; const AnsiString& text : kAwkwardTexts) {
        EXPECT_EQ(store.Pop(IntToStr(i++)), text);
    }
}

TEST_F(KReg, FileThatQtWroteIsReadAndSurvivesAWrite) {
    const auto nameOf = [](int i) { return (i % 2 == 0 ? "\x80 " : "General/a/") + IntToStr(i); };
    {
        QSettings settings(file.c_str(), QSettings::IniFormat);
        for (int i = 0; const AnsiString& text : kAwkwardTexts) {
            settings.setValue(ToQString(nameOf(i++)), ToQString(text));
        }
    }
    store.Push("Another", "value");
    for (int i = 0; const AnsiString& text : kAwkwardTexts) EXPECT_EQ(store.Pop(nameOf(i++)), text);
}

TEST_F(KReg, DifferentNamesAreDifferentValues) {
    const AnsiString names[] = {"a",  "A", "a/",         "/a",         "a\\",          "a%2F",
                                " a", "/", "http://h/p", "http:/h/p",  "general/x",    "General/x",
                                "x",  "",  "(Default)",  "(Default)_", AllCharacters()};
    for (const AnsiString& name : names) store.Push(name, name + "!");
    for (const AnsiString& name : names) EXPECT_EQ(store.Pop(name), name + "!");
}

TEST_F(KReg, NoKeyLeadsOutOfTheConfigurationFolder) {
    const std::pair<const char*, const char*> keys[] = {
        {"..", "tool"}, {"", "../tool"}, {"a/../..", "tool"}, {"a", R"(..\..\tool)"}};
    for (const auto& [company, program] : keys) {
        store.Firmenname = company;
        store.Programmname = program;
        store.Push("Name", program);
        EXPECT_EQ(store.Pop("Name"), program);
        EXPECT_FALSE(fs::exists(home.Path() / "tool.conf")) << company << ", " << program;
    }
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

TEST_F(KReg, FailedWriteLeavesNothingForALaterReadToWrite) {
    store.Push("Album", "Old");
    fs::permissions(file.parent_path(), fs::perms::all);
    fs::permissions(file, fs::perms(0444));
    {
        const OrdinaryUser user;
        EXPECT_THROW(store.Push("Album", "New"), Exception);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);

    const std::string byAnotherProgram = "[General]\nAlbum=Theirs\n";
    fs::remove(file);
    home.Write(file, byAnotherProgram);
    EXPECT_EQ(store.Pop("Album"), "Theirs");
    EXPECT_EQ(ReadFile(file), byAnotherProgram);
}

TEST_F(KReg, KeyThatCannotBeCreatedIsRaised) {
    home.Write(file.parent_path(), "A file where the folder should be");
    EXPECT_THAT([&] { store.Push("Year", "1"); }, Raises("Failed to set data for 'Year'"));
}

TEST_F(KReg, ValueThatIsNoTextIsRaised) {
    home.Write(file, "Size=@Size(1 2)\nList=a, b\n");
    EXPECT_THAT([&] { store.Pop("List"); }, Raises("Invalid data type for 'List'"));
    EXPECT_THAT([&] { store.Pop("Size"); }, Raises("Invalid data type for 'Size'"));
}

TEST_F(KReg, ShellFoldersAreTheUsersOwnUnlessOneIsStored) {
    const std::string root = home.Path() / "Zoë 日本";
    setenv("HOME", root.c_str(), 1);
    const std::pair<fs::path, const char*> folders[] = {
        {store.GetDirDesktop(), "/Desktop/"},
        {store.GetDirPersonal(), "/Documents/"},
        {store.GetDirCache(), "/.cache/"},
        {store.GetDirFonts(), "/.local/share/fonts/"},
        {store.GetDirPrograms(), "/.local/share/applications/"},
        {store.GetDirStartup(), "/.config/autostart/"},
        {store.GetDirAppData(), "/.local/share/"},
    };
    for (const auto& [folder, below] : folders) EXPECT_EQ(folder.native(), root + below);
    EXPECT_EQ(store.GetDirNetHood(), "");
    EXPECT_EQ(store.GetDirQuickLaunch(), "");

    store.Firmenname = R"(Microsoft\Windows\CurrentVersion)";
    store.Programmname = R"(Explorer\Shell Folders)";
    for (const auto& [stored, folder] : {std::pair{"/a", "/a/"}, {"/", "/"}, {"", ""}}) {
        store.Push("Desktop", stored);
        EXPECT_EQ(store.GetDirDesktop().native(), folder);
    }
    store.Programmname = R"(GrpConv\MapGroups)";
    store.Push("Quick Launch", "/quick");
    EXPECT_EQ(store.GetDirQuickLaunch().native(), "/quick/");
}

TEST_F(KReg, AppDirHoldsTheRunningProgram) {
    EXPECT_TRUE(fs::exists(store.AppDir().native() + "brevitune_tests"));
}

TEST_F(KReg, IsIntLooksAtTheFirstCharacterOnly) {
    EXPECT_TRUE(TKReg::IsInt("7up"));
    for (const char* text : {"", "-7", " 7", "a7"}) EXPECT_FALSE(TKReg::IsInt(text)) << text;
}

TEST_F(KReg, GroupStoresItsHighestSetMember) {
    bool on = true;
    bool off = false;
    store.PushBool("Group", &off, &on, &off, &on, &off);
    EXPECT_EQ(store.Pop("Group"), "4");
    store.PushBool("Group", &off, &off);
    EXPECT_EQ(store.Pop("Group"), "0");
}

TEST_F(KReg, GroupSetsTheStoredMemberOrElseTheDefaultAndClearsNone) {
    const struct {
        const char* stored;
        int fallback;
        bool second, third;
    } cases[] = {{"2", 3, true, false},  {"0", 2, true, false},   {"4", 3, false, true},
                 {"02", 3, false, true}, {"2 ", 0, false, false}, {"", 4, false, false},
                 {"x", -1, false, false}};
    for (const auto& [stored, fallback, second, third] : cases) {
        store.Push("Group", stored);
        bool flags[] = {true, false, false};
        store.PopBool("Group", &flags[0], &flags[1], &flags[2], fallback);
        EXPECT_THAT(flags, ElementsAre(true, second, third)) << stored;
    }
}

// Stores a group whose last member is set, and reads it into one that has none set.
template <std::size_t... I>
void ExpectRoundTrip(const TKReg& store, std::index_sequence<I...>) {
    constexpr int kSize = sizeof...(I);
    bool flags[kSize] = {};
    TRadioButton saved[kSize];
    TRadioButton loaded[kSize];
    saved[kSize - 1].SetChecked(true);

    store.PushRadioButtons("Buttons", &saved[I]...);
    store.PopBool("Buttons", &flags[I]..., 1);
    store.PushBool("Flags", &flags[I]...);
    store.PopRadioButtons("Flags", &loaded[I]..., 1);
    EXPECT_EQ(store.Pop("Flags"), IntToStr(kSize));
    EXPECT_THAT((std::array{loaded[I].Checked()...}), ElementsAre(saved[I].Checked()...));
}

TEST_F(KReg, GroupsOfEverySizeComeBack) {
    [this]<std::size_t... N>(std::index_sequence<N...>) {
        (ExpectRoundTrip(store, std::make_index_sequence<N + 2>()), ...);
    }
    (std::make_index_sequence<9>());
}

}  // namespace
}  // namespace torvanel
