/*
 * Works the whole tool through its form and compares the MP3 files on disk, byte for byte, with
 * what is expected. Tagging covers the choice of folders and files, the locks, and single loads
 * and saves. Runs adds three songs and replaces the tick counter by one that advances with each
 * reading, so a test can act in the middle of a chosen pause. Its Outcome sums up the three files
 * in one character each.
 */
#include <sys/stat.h>

#include "platform/system/Clock.h"
#include "tests/app/ToolFixture.h"

namespace torvanel {
namespace {

// The values are title, artist, album, year, comment, track and genre; genre 8 is shown as Jazz.
const std::string kTagged = Audio() + Tag{"Old", "Former", "Earlier", "1980", "Was", 9, 8}.Bytes();

// What a run with the default pattern makes of a file that was kTagged.
std::string Retagged(const std::string& artist, const std::string& title) {
    // Year, comment and genre come from the old tag. Album and track are emptied, since the
    // default pattern, "%ARTIST_%TITLE", has no token for them.
    return Audio() + Tag{title, artist, "", "1980", "Was", 0, 8}.Bytes();
}

class Tagging : public ToolFixture {
protected:
    // An absolute path on the right of the slash replaces the left side, so a path that Song
    // returned can be passed in again to rewrite that file.
    fs::path Song(const fs::path& name, const std::string& bytes = kTagged) {
        return home.Write(album / name, bytes);
    }

    // The accent shows whether the folder's name is converted on its way to the album field, where
    // it must arrive as "D\xE9but".
    fs::path album = home.Path() / "Début";
};

TEST_F(Tagging, FolderListsItsMp3FilesInOrderAndMarked) {
    for (const char* name :
         {"b.MP3", "C.mp3", "a.mp3", "notes.txt", "a.mp3.bak", "dir.mp3/x.mp3"}) {
        Song(name);
    }
    // A link to a file is listed like the file. The broken link, the pipe and the folder dir.mp3
    // have the right ending, but are no regular files and must be left out.
    fs::create_symlink("a.mp3", album / "link.mp3");
    fs::create_symlink("nowhere", album / "broken.mp3");
    mkfifo((album / "pipe.mp3").c_str(), 0600);

    ClickFolder(album);
    EXPECT_THAT(List().Items(), ElementsAre("a.mp3", "b.MP3", "C.mp3", "link.mp3"));
    EXPECT_EQ(Marks(), "xxxx");

    // Takes one mark away, so that the next check proves that choosing the folder again marks all
    // its files.
    Click(*List().viewport(), MarkAt(0));
    ClickFolder(album);
    EXPECT_EQ(Marks(), "xxxx");
    ClickFolder(home.Path());
    EXPECT_EQ(Marks(), "");
}

TEST_F(Tagging, UnreadableFolderIsReportedAndListsNothing) {
    Song("a.mp3");
    ClickFolder(album);
    fs::permissions(album, fs::perms::none);
    {
        // Permissions do not hold back the superuser, so the click happens while this object
        // lives.
        const OrdinaryUser user;
        ClickFolder(album);
    }
    // Given back at once, because an ordinary user cannot empty a folder without permissions.
    fs::permissions(album, fs::perms::owner_all);
    EXPECT_THAT(boxes.Take(), ElementsAre(Says(album)));
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(Tagging, KeyboardChoosesAsAClickDoesAndTheRightButtonDoesNot) {
    Song("a.mp3");
    const fs::path second = Song("b.mp3");
    // The album must be a row of the tree before the key is pressed, or there would be nothing
    // below the home folder to move to.
    ASSERT_TRUE(InTree(album).isValid());
    ClickFolder(home.Path());
    QTest::keyClick(&Tree(), Qt::Key_Down);
    ASSERT_EQ(Marks(), "xx");

    ClickFile(0);
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(Fields().PathField().Path(), second);
    // The right button hits row 0 while row 1 is selected, so a wrong reaction would show.
    Click(*List().viewport(), FileAt(0), Qt::RightButton);
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(Fields().NameField().Text(), "b.mp3");
}

TEST_F(Tagging, TreeFollowsTheDiskAndSelectsNothingByItself) {
    EXPECT_EQ(Tree().GetPath(), "");
    const auto foldersAtHome = [&] { return Tree().model()->rowCount(InTree(home.Path())); };
    fs::create_directory(album);
    // The tree hears of changes on disk with a delay, so the count is waited for, not read once.
    ASSERT_TRUE(Eventually([&] { return foldersAtHome() == 1; }));
    fs::create_directory(home.Path() / "Other");
    ASSERT_TRUE(Eventually([&] { return foldersAtHome() == 2; }));

    ClickFolder(album);
    fs::remove(album);
    ASSERT_TRUE(Eventually([&] { return foldersAtHome() == 1; }));
    // The selection must not slip to "Other", the neighbour that is left.
    EXPECT_EQ(Tree().GetPath(), "");
}

TEST_F(Tagging, LocksHoldAgainstSelectionLoadAndExtractButNotAgainstTheCut) {
    Song("Someone_Song.mp3");
    ClickFolder(album);
    ClickFile(0);
    Click(*Form1->ToolButton3);
    EXPECT_EQ(Shown(), "Old|Former|Earlier|9|1980|Jazz|Was");

    // These are 33 characters, three more than a tag field holds. The cut keeps 30, and the blank
    // at their end goes as well, so the last check expects 29.
    Fields().Artist().SetText("123456789 123456789 123456789 123");
    for (TCheckBox* lock : {Fields().CheckBox1, Fields().CheckBox2, Fields().CheckBox3,
                            Fields().CheckBox4, Fields().CheckBox5}) {
        Click(*lock);
    }
    // Choosing the file again empties title and track, which have no lock, and leaves the locked
    // fields alone.
    ClickFile(0);
    EXPECT_EQ(Shown(), "|123456789 123456789 123456789 123|Earlier||1980|Jazz|Was");
    // The Album button gets past the album's lock. The load then brings back the title "Old" and
    // track 9, and the extraction replaces them by "Song" and an empty track.
    Click(*Form1->ToolButton7);
    Click(*Form1->ToolButton3);
    Click(*Form1->ToolButton5);
    EXPECT_EQ(Shown(),
              "Song|123456789 123456789 123456789|D\xE9"
              "but||1980|Jazz|Was");
}

TEST_F(Tagging, SaveFallsBackTo2001ForWhatIsNoYear) {
    const fs::path song = Song("a.mp3");
    ClickFolder(album);
    ClickFile(0);
    Form1->LoadDatafromMP3IDTag1->trigger();
    // The years stand on both sides of each limit, 1000 and 3000. "19x9" begins with a number, but
    // is no year either.
    const std::pair<const char*, const char*> cases[] = {{"", "2001"},     {"1000", "1000"},
                                                         {"19x9", "2001"}, {"3000", "3000"},
                                                         {"999", "2001"},  {"3001", "2001"}};
    for (const auto& [typed, saved] : cases) {
        Fields().Year().SetText(typed);
        Form1->SaveDatatoMP3IDTag1->trigger();
        EXPECT_EQ(Fields().Year().Text(), saved);
        // The year stands at byte 93 of the tag, behind the 3 bytes of "TAG" and three texts of 30
        // bytes.
        EXPECT_EQ(ReadFile(song).substr(Audio().size() + 93, 4), saved);
    }
}

TEST_F(Tagging, SaveWritesToTheFileOnShowNotToTheOneLoadedBefore) {
    const fs::path first = Song("a.mp3");
    const fs::path second = Song("b.mp3", Audio());
    ClickFolder(album);
    ClickFile(0);
    Click(*Form1->ToolButton3);
    // The second file is chosen but not loaded by hand, so a save that relied on the last load
    // would hit a.mp3.
    ClickFile(1);
    Fields().Title().SetText("Typed");
    Fields().Genre().SetText("Rock");
    Click(*Form1->ToolButton4);
    EXPECT_EQ(ReadFile(first), kTagged);
    // The year field was empty and falls back to 2001; genre 17 is Rock.
    EXPECT_EQ(ReadFile(second), (Audio() + Tag{"Typed", "", "", "2001", "", 0, 17}.Bytes()));
}

TEST_F(Tagging, SaveJudgesTheFileAsItIsNowNotAsItWasLoaded) {
    // Long enough to have a tag, but without a frame header anywhere.
    const std::string prose(300, 'x');
    const fs::path song = Song("a.mp3");
    ClickFolder(album);
    ClickFile(0);
    Click(*Form1->ToolButton3);
    Song(song, prose);
    Click(*Form1->ToolButton4);
    EXPECT_THAT(boxes.Take(), ElementsAre(Says("no correct .mp3-file")));
    EXPECT_EQ(ReadFile(song), prose);

    // The fields still hold what was loaded, so a save into the bare audio has to give kTagged
    // again.
    Song(song, Audio());
    Click(*Form1->ToolButton4);
    EXPECT_EQ(ReadFile(song), kTagged);
}

TEST_F(Tagging, TagInAnotherCodePageSurvivesLoadAndSave) {
    const std::string bytes =
        Audio() +
        Tag{"\x81\x8D\x8F\x90\x9D\xAD", "\xCA\xE8\xED\xEE\xA0", "\t\n\x7F", "1988"}.Bytes();
    const fs::path song = Song("a.mp3", bytes);
    ClickFolder(album);
    ClickFile(0);
    Click(*Form1->ToolButton3);
    // This stands for a tag without a track. Saving the text must not turn it into a tag with one,
    // or the bytes would differ.
    EXPECT_EQ(Fields().Track().Text(), "-1");
    Click(*Form1->ToolButton4);
    EXPECT_EQ(ReadFile(song), bytes);
}

TEST_F(Tagging, EveryNameLeadsToItsOwnFile) {
    // Changed before the songs are written, since Song puts them into this folder. The question
    // mark and the star are wildcards in search patterns, and here must count as plain characters.
    album = home.Path() / "What? *";
    const struct {
        const char *name, *artist, *title;
    } cases[] = {
        {"Björk_Jóga.mp3", "Bj\xF6rk", "J\xF3ga"},
        {"Bj\xF6rk_J\xF3ga.mp3", "Bj\xF6rk", "J\xF3ga"},
        {"Bjo\u0308rk_Jo\u0301ga.mp3", "Bj\xF6rk", "J\xF3ga"},
        {"日_x.mp3", "?", "x"},
        {"本_x.mp3", "?", "x"},
        {"AC\\DC_Live: 1.mp3", "AC\\DC", "Live: 1"},
    };
    // The first three names give the same artist and title but are three files, and two others
    // both show a question mark. The text on show therefore cannot lead back to the file; the
    // exact bytes of its name must.
    for (const auto& song : cases) Song(song.name);
    ClickFolder(album);
    Click(*Form1->ToolButton6);
    for (const auto& [name, artist, title] : cases) {
        EXPECT_EQ(ReadFile(album / name), Retagged(artist, title)) << name;
    }
}

// Three songs, and a clock that lets a test act in a chosen pause.
class Runs : public Tagging {
protected:
    // The songs are members and thus already written when SetUp runs, so the folder lists all
    // three.
    void SetUp() override { ClickFolder(album); }

    // Each file has three pauses: after the load, after the extraction and after the save.
    void InPause(int pause, std::function<void()> action) {
        // A pause takes ten readings, and the action comes at the fifth. Counted from now, pause 0
        // acts at reading 5 and pause 3, after the second song's load, at reading 35. Call this
        // directly before the run, for readings made in between would shift the moment.
        actAt_ = readings + 10 * pause + 5;
        action_ = std::move(action);
    }

    // One character a song: '+' when it has been retagged, '.' when it is untouched.
    std::string Outcome() const {
        std::string outcome;
        for (const fs::path& song : songs) {
            const std::string bytes = ReadFile(song);
            // Drops "A_", so "A_1.mp3" gives the title "1".
            const std::string title = song.stem().native().substr(2);
            // The exclamation mark stands for any other content, so a file with wrong fields
            // passes neither as retagged nor as untouched.
            outcome += bytes == Retagged("A", title) ? '+' : bytes == kTagged ? '.' : '!';
        }
        return outcome;
    }

    static void RenAll() { Form1->RenameAllselectedFiles1->trigger(); }

    // Puts the old bytes back and chooses the folder again, which also renews the marks.
    void StartAfresh() {
        for (const fs::path& song : songs) Song(song);
        ClickFolder(album);
    }

    std::vector<fs::path> songs = {Song("A_1.mp3"), Song("A_2.mp3"), Song("A_3.mp3")};
    unsigned readings = 0;

private:
    unsigned actAt_ = 0;
    std::function<void()> action_;
    // Declared last and so destroyed first, before the members that its function uses.
    decltype(GetTickCount)::Replacement clock_ = GetTickCount.Replace([this] {
        // The count goes up before the action starts, so readings made within the action have
        // higher numbers and cannot start it again.
        if (++readings == actAt_) action_();
        return readings;
    });
};

TEST_F(Runs, BatchTagsTheMarkedFilesAndClearsTheirMarks) {
    Click(*List().viewport(), MarkAt(1));
    RenAll();
    EXPECT_EQ(Outcome(), "+.+");
    // The second mark was taken away by the click, the other two by the run.
    EXPECT_EQ(Marks(), "---");
    EXPECT_EQ(List().ItemIndex(), 2);
}

TEST_F(Runs, DoubleClickTagsOneFileAndLeavesItsMark) {
    DoubleClickFile(1);
    EXPECT_EQ(Outcome(), ".+.");
    EXPECT_EQ(Marks(), "xxx");
}

TEST_F(Runs, TwoQuickClicksOnAMarkTagNothing) {
    ClickFile(1);
    // Each of the two clicks flips the mark, so it ends up as it was.
    DoubleClick(*List().viewport(), MarkAt(1));
    EXPECT_EQ(Outcome(), "...");
    EXPECT_EQ(Marks(), "xxx");
}

TEST_F(Runs, DoubleClickTagsOnlyAFileThatBothClicksHit) {
    ClickFile(1);
    // Row 1 is still selected, but no row lies under the mouse, so the selection alone must not
    // start a run.
    DoubleClick(*List().viewport(), List().viewport()->rect().center());
    EXPECT_EQ(Outcome(), "...") << "below the last row";

    // As when the list scrolls between the two clicks.
    ClickFile(0);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, FileAt(2));
    EXPECT_EQ(Outcome(), "...");
    EXPECT_EQ(Fields().PathField().Path(), songs[2]);
}

TEST_F(Runs, BatchReportsAFileThatIsNoMp3AndGoesOn) {
    const fs::path prose = Song("A_1b.mp3", std::string(300, 'x'));
    ClickFolder(album);
    RenAll();
    // One file gives two messages: the load finds no frame header, and the save is then refused
    // because nothing is loaded.
    EXPECT_THAT(boxes.Take(), ElementsAre(Says("no correct .mp3-file"), Says("didn't work")));
    EXPECT_EQ(ReadFile(prose), std::string(300, 'x'));
    EXPECT_EQ(Outcome(), "+++");
}

TEST_F(Runs, SelectionDuringAPauseNeverSavesEmptiedFields) {
    // Pauses 3 and 4 come before the second song's save: the song is skipped and keeps its mark,
    // even when the click hits that same song. Pause 5 follows the save, and the click changes
    // nothing.
    const struct {
        int pause, clicked;
        const char *outcome, *marks;
    } cases[] = {{3, 0, "+.+", "-x-"}, {4, 1, "+.+", "-x-"}, {5, 0, "+++", "---"}};
    for (const auto& test : cases) {
        StartAfresh();
        InPause(test.pause, [&] { ClickFile(test.clicked); });
        RenAll();
        EXPECT_EQ(Outcome(), test.outcome) << test.pause;
        EXPECT_EQ(Marks(), test.marks) << test.pause;
    }
}

TEST_F(Runs, FolderClickEndsTheBatchAfterTheFileInHand) {
    home.Write("Other/B_1.mp3", kTagged);
    const fs::path other = home.Write("Other/B_2.mp3", kTagged);
    InPause(0, [&] { ClickFolder(other.parent_path()); });
    RenAll();
    EXPECT_EQ(Outcome(), "+..");
    // These marks belong to the two files of the new folder; the run that ends must not clear any
    // of them.
    EXPECT_EQ(Marks(), "xx");
    EXPECT_EQ(ReadFile(other), kTagged);
}

TEST_F(Runs, ExitEndsTheBatchAfterTheFileInHand) {
    // In pause 3 the second song has just been loaded, so it is still finished and only the third
    // is left out.
    InPause(3, [] { Click(*Form1->ToolButton11); });
    RenAll();
    EXPECT_EQ(Outcome(), "++.");
}

TEST_F(Runs, ClosingTheWindowEndsTheBatchAfterTheFileInHand) {
    InPause(0, [] { Form1->Close(); });
    RenAll();
    EXPECT_EQ(Outcome(), "+..");
}

TEST_F(Runs, StrayInputInAnyPauseReachesNoTagAndNoField) {
    const auto press = [](const QWidget* button) { return [button] { Click(*button); }; };
    const auto choose = [](TMenuItem* item) { return [item] { item->trigger(); }; };
    // The returned function keeps a reference to the field, so it may only be given controls that
    // live as long as the form.
    const auto typeInto = [](const QWidget& field, const char* text) {
        return [&field, text] {
            Click(field);
            Type(field, text);
        };
    };
    const std::pair<const char*, std::function<void()>> inputs[] = {
        {"Load Reg", press(Form1->ToolButton1)},
        {"Load Tag", press(Form1->ToolButton3)},
        {"Save Tag", press(Form1->ToolButton4)},
        {"Album", press(Form1->ToolButton7)},
        {"Ren All", press(Form1->ToolButton6)},
        {"Load Reg in the menu", choose(Form1->LoadfromRegistry1)},
        {"Load Tag in the menu", choose(Form1->LoadDatafromMP3IDTag1)},
        {"a lock box", press(&Fields().YearLock())},
        {"a case box", press(&Fields().ArtistCase().lower)},
        {"a double-click in a field", [] { DoubleClick(Fields().Artist()); }},
        {"the pattern", typeInto(Fields().PatternField(), "%ARTIST_%TITLE")},
        {"the file name", typeInto(Fields().NameField(), "A B")},
        {"the genre", typeInto(Fields().Genre(), "A B")},
        {"the comment", typeInto(Fields().Comment(), "A \tA \t\tA")},
    };
    const std::pair<const char*, std::function<void()>> runs[] = {
        {"+++", RenAll}, {"+..", [] { DoubleClickFile(0); }}};

    for (const auto& [name, input] : inputs) {
        for (const auto& [outcome, run] : runs) {
            // Both pauses come before the first song's save, when a changed field would still get
            // into the tag.
            for (const int pause : {0, 1}) {
                SCOPED_TRACE(testing::Message() << name << " in pause " << pause);
                StartAfresh();
                InPause(pause, input);
                run();
                // These checks stop the test at once, because a changed pattern or a ticked box
                // would spoil the rounds that follow.
                ASSERT_EQ(Outcome(), outcome);
                ASSERT_EQ(Fields().PatternField().Text(), "%ARTIST_%TITLE");
                for (const QCheckBox* box : Fields().findChildren<QCheckBox*>()) {
                    ASSERT_FALSE(box->isChecked());
                }
            }
        }
    }
}

TEST_F(Runs, DoubleClickStartsNoSecondRun) {
    // Without its mark the second song is not part of the batch, so only a run started by the
    // double-click could tag it.
    Click(*List().viewport(), MarkAt(1));
    InPause(2, [] { DoubleClickFile(1); });
    RenAll();
    EXPECT_EQ(Outcome(), "+.+");

    StartAfresh();
    InPause(2, [] { DoubleClickFile(1); });
    DoubleClickFile(0);
    EXPECT_EQ(Outcome(), "+..");
}

TEST_F(Runs, KeysMeantForAFieldGoNowhereAndTheControlsComeBackAfterAnExceptionToo) {
    // Jazz is the genre that the songs already have, so locking it leaves the expected bytes the
    // same. The lock disables the field before the run, which shows that the controls get back
    // their earlier state and are not simply all enabled.
    Fields().Genre().SetText("Jazz");
    Click(Fields().GenreLock());
    Click(Fields().Comment());
    InPause(3, [] {
        Type(*Form1, "A \tA \t\tA");
        throw Exception("Trouble");
    });
    RenAll();
    EXPECT_THAT(boxes.Take(), ElementsAre(Says("Trouble")));
    // Only the first song was finished; the second, in hand when the exception came, keeps its
    // mark.
    EXPECT_EQ(Marks(), "-xx");
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_TRUE(Fields().Comment().hasFocus());
    EXPECT_FALSE(Fields().Genre().Enabled());

    // A run that still counted as going on would block this one, which has to tag the two songs
    // left.
    Click(*Form1->ToolButton6);
    EXPECT_EQ(Outcome(), "+++");
}

TEST_F(Runs, SaveGoesOnlyIntoTheFileThatTheRunLoaded) {
    // Puts another file with the same bytes under the first song's name. Only its identity tells
    // it from the one loaded, and the save must refuse it.
    InPause(0, [&] { fs::rename(Song("new"), songs[0]); });
    RenAll();
    EXPECT_THAT(boxes.Take(), ElementsAre(Says("didn't work")));
    EXPECT_EQ(Outcome(), ".++");

    // After a failed load the fields hold the year and the comment of the song before.
    StartAfresh();
    Song(songs[1], "Still being copied");
    // The file is whole again before its save, but its load has failed, so the save must be
    // refused all the same.
    InPause(3, [&] { Song(songs[1]); });
    RenAll();
    EXPECT_THAT(boxes.Take(), SizeIs(2));
    EXPECT_EQ(Outcome(), "+.+");
}

TEST(WaitTicks, CountsTenDifferentReadingsTheFirstIncluded) {
    unsigned readings = 0;
    // The clock shows each value three times. The tenth different value, 9, first appears at
    // reading 28, which is 9 * 3 + 1.
    const auto clock = GetTickCount.Replace([&] { return readings++ / 3; });
    WaitTicks(1);
    EXPECT_EQ(readings, 9 * 3 + 1);
}

}  // namespace
}  // namespace torvanel
