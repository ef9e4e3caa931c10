/*
 * Tests the edit fields with their lock and case boxes, and the settings that the tool keeps in a
 * file. The tests work the controls through the fixture, then compare the controls or the settings
 * file with what is expected. The Settings tests share the file's path and a helper that answers
 * the question asked before a save.
 */
#include "tests/app/ToolFixture.h"

namespace torvanel {
namespace {

using FieldOptions = ToolFixture;

TEST_F(FieldOptions, DoubleClickLocksAFieldAndUnlocksItAgain) {
    const std::pair<TEdit&, TCheckBox&> cases[] = {{Fields().Album(), Fields().AlbumLock()},
                                                   {Fields().Artist(), Fields().ArtistLock()},
                                                   {Fields().Year(), Fields().YearLock()},
                                                   {Fields().Comment(), Fields().CommentLock()}};
    for (const auto& [field, lock] : cases) {
        // The order counts: the first double-click locks the field and the second one unlocks it.
        for (const bool locked : {true, false}) {
            DoubleClick(field);
            EXPECT_EQ(lock.Checked(), locked);
            EXPECT_EQ(field.ReadOnly(), locked);
            EXPECT_EQ(field.palette().base().color(), ToQColor(locked ? clBtnFace : clWindow));
        }
    }
}

TEST_F(FieldOptions, LockedGenreIsUnlockedOnlyByItsBox) {
    DoubleClick(Fields().Genre());
    // The first double-click has disabled the field, and Qt gives a disabled widget no mouse
    // input, so this one cannot undo it.
    DoubleClick(Fields().Genre());
    EXPECT_FALSE(Fields().Genre().Enabled());
    Click(Fields().GenreLock());
    EXPECT_TRUE(Fields().Genre().Enabled());
}

TEST_F(FieldOptions, CaseAppliesFromTheNextChangeAndKeepsTheCaret) {
    const struct {
        TEdit& field;
        TCheckBox &lower, &upper;
    } cases[] = {{*Fields().Edit2, *Fields().CheckBox6, *Fields().CheckBox9},
                 {*Fields().Edit3, *Fields().CheckBox10, *Fields().CheckBox8},
                 {*Fields().Edit4, *Fields().CheckBox11, *Fields().CheckBox7}};
    for (const auto& [field, lower, upper] : cases) {
        field.SetText("B\xF6rk");
        // Ticking one box of the pair unticks the other. The text stays as it is until its next
        // change.
        Click(lower);
        Click(upper);
        EXPECT_FALSE(lower.Checked());
        EXPECT_EQ(field.Text(), "B\xF6rk");

        field.SetSelStart(1);
        // The caret stands behind the B, so the text becomes "Bjj\xF6rk" and is then raised as a
        // whole. The caret must go from 1 to 3, not to the end of the new text.
        QTest::keyClicks(&field, "jj");
        EXPECT_EQ(field.Text(), "BJJ\xD6RK");
        EXPECT_EQ(field.SelStart(), 3);

        Click(lower);
        EXPECT_FALSE(upper.Checked());
        // A text set by the program counts as a change as well.
        field.SetText("\xC4-Ha");
        EXPECT_EQ(field.Text(), "\xE4-ha");
    }
}

class Settings : public ToolFixture {
protected:
    void Save(TAnswer answer) {
        // Set before the click, because the box comes up during it.
        boxes.answer = answer;
        Click(*Form1->ToolButton2);
        EXPECT_THAT(boxes.Take(), ElementsAre(Box{"Overwrite Information in Registry?",
                                                  "Confimation", MB_YESNO | MB_ICONQUESTION}));
    }

    fs::path file = home.Path() / ".config/torvanel/BRVTUN.conf";
};

TEST_F(Settings, AreWrittenOnlyOnYesAndUnderTheirNames) {
    Fields().Album().SetText("Debut");
    Fields().Artist().SetText("Someone");
    Fields().Title().SetText("Not stored");
    Fields().Year().SetText("1993");
    Fields().Genre().SetText("Pop");
    Fields().Comment().SetText("Mine");
    Click(Fields().YearLock());
    Click(Fields().TitleCase().upper);

    // The refusal is tested first: once a save has gone through, the file exists and its absence
    // proves nothing.
    Save(IDNO);
    EXPECT_FALSE(fs::exists(file));
    Save(IDYES);
    // The two boxes clicked appear as CB3 and CB7. The keys are in text order, so CB10 comes
    // before CB2, and the title has none.
    EXPECT_EQ(ReadFile(file),
              "[General]\nAlbum=Debut\nArtist=Someone\nCB1=0\nCB10=0\nCB11=0\nCB2=0\nCB3=1\nCB4=0\n"
              "CB5=0\nCB6=0\nCB7=1\nCB8=0\nCB9=0\nComment=Mine\nGenre=Pop\n"
              "Pattern=%ARTIST_%TITLE\nYear=1993\n");
}

TEST_F(Settings, LoadOverwritesLockedFieldsAndThenSetsTheBoxes) {
    // Comment and CB1 have no key here: the text "Gone" is replaced by an empty one, and the
    // album's lock is released. CB6 and CB9 exclude each other, yet both are ticked; the
    // upper-case box wins.
    home.Write(file, "Pattern=%TITLE\nAlbum=Debut\nYear=1993\nGenre=Pop\nCB2=1\nCB6=1\nCB9=1\n");
    Fields().Comment().SetText("Gone");
    Click(Fields().AlbumLock());
    Form1->LoadfromRegistry1->trigger();

    EXPECT_EQ(Fields().PatternField().Text(), "%TITLE");
    EXPECT_EQ(Shown(), "||Debut||1993|Pop|");
    EXPECT_FALSE(Fields().Album().ReadOnly());
    EXPECT_TRUE(Fields().Artist().ReadOnly());
    EXPECT_TRUE(Fields().AlbumCase().upper.Checked());
    EXPECT_FALSE(Fields().AlbumCase().lower.Checked());
}

}  // namespace
}  // namespace torvanel
