#include "tests/app/ToolFixture.h"
#include "tests/desktop/Desktop.h"

namespace torvanel {
namespace {

// The program runs as a process of its own. The fixture's window is its twin, which opens in the
// same place and tells where the controls are.
class Tool : public ToolFixture {
protected:
    void SetUp() override {
        renAll = OnScreen(*Form1->ToolButton6);
        exit = OnScreen(*Form1->ToolButton11);
        firstFile = List().viewport()->mapToGlobal(QPoint(60, 6));
        pattern = OnScreen(Fields().PatternField());
        Form1->hide();

        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(BREVITUNE, QStringList());
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(Eventually([&] {
            return Xdotool("getactivewindow getwindowpid").toLongLong() == program.processId();
        }));
        ASSERT_EQ(ActiveWindow(), "Torvanel Brevitune ");
    }

    static QString ActiveWindow() { return Xdotool("getactivewindow getwindowname"); }

    // The tree stands just before the pattern in the tab order, and finds a folder by its name.
    void PickAlbum() const {
        Xdotool(MoveTo(pattern) + "click 1 key shift+Tab sleep 1 type Album");
    }

    void ExpectCleanExit() {
        RealClick(exit);
        ASSERT_TRUE(Eventually([&] { return program.state() == QProcess::NotRunning; }));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    fs::path first = home.Write("Album/Björk_Jóga.mp3", Audio());
    fs::path last = home.Write("Album/Someone_Song.mp3", Audio() + Tag{.year = "1999"}.Bytes());
    std::string firstTagged = Audio() + Tag{"J\xF3ga", "Bj\xF6rk", "", "2001"}.Bytes();
    QPoint renAll, exit, firstFile, pattern;
    QProcess program;
};

TEST_F(Tool, TagsAFolderPastARealMessageBoxAndExits) {
    const fs::path prose = home.Write("Album/Letter_Home.mp3", "Dear all");
    PickAlbum();
    RealClick(renAll);

    // The load's box is named for the file. The refused save's box has only the program's name.
    ASSERT_TRUE(Eventually([&] { return ActiveWindow().toStdString() == prose; }));
    Xdotool("key Return");
    ASSERT_TRUE(Eventually([] { return ActiveWindow() == "Torvanel Brevitune"; }));
    Xdotool("key Return");

    const std::string lastTagged = Audio() + Tag{"Song", "Someone", "", "1999"}.Bytes();
    EXPECT_TRUE(Eventually([&] { return ReadFile(last) == lastTagged; }));
    EXPECT_EQ(ReadFile(first), firstTagged);
    EXPECT_EQ(ReadFile(prose), "Dear all");
    ExpectCleanExit();
}

TEST_F(Tool, ReleaseThatEndsADoubleClickDoesNotEndItsRun) {
    PickAlbum();
    RealDoubleClick(firstFile);
    EXPECT_TRUE(Eventually([&] { return ReadFile(first) == firstTagged; }));
    ExpectCleanExit();
}

}  // namespace
}  // namespace torvanel
