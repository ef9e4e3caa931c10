/*
 * Checks an edit field that completes what is typed from a list of candidates, selecting the added
 * part so that the next key replaces it. The completion happens when a key is released, and a
 * handler may alter it. The fixture shows two such edits on an active form, and most tests type
 * and then compare the text, with its selection in brackets. The last tests cover an edit that
 * refuses to give up the focus.
 */
#include "components/KEdit.h"
#include "platform/forms/Form.h"
#include "tests/support/Checks.h"
#include "tests/support/Input.h"

namespace torvanel {
namespace {

class KEdit : public testing::Test {
protected:
    KEdit() {
        // Bonn is there twice on purpose: two equal entries still count as ambiguous.
        const TStringList cities{"Berlin", "Bern", "Bonn", "Bonn", "St. Gallen"};
        edit.SetDataList(&cities);
        edit.SetBounds(0, 0, 100, 20);
        other.SetBounds(0, 30, 100, 20);
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        edit.SetFocus();
    }

    // The text, with its selected part in square brackets.
    AnsiString Shown() const {
        // SubString counts from 1 and SelStart from 0, hence the + 1: with a start of 3 and a
        // length of 3, Berlin becomes Ber[lin].
        const AnsiString text = edit.Text();
        const int start = edit.SelStart();
        const int length = edit.SelLength();
        return text.SubString(1, start) + "[" + text.SubString(start + 1, length) + "]" +
               text.SubString(start + length + 1, text.Length());
    }

    AnsiString AfterTyping(const char* keys) {
        edit.SetText("");
        QTest::keyClicks(&edit, keys);
        return Shown();
    }

    TForm form;
    TKEdit edit{&form};
    TKEdit other{&form};
};

TEST_F(KEdit, ProposesTheFirstCandidateAndTypingOnReplacesIt) {
    // The proposal also brings the list's capitals. In the third case, b has become B[erlin] when
    // x replaces the selection, so the B stays although nothing matches any more.
    EXPECT_EQ(AfterTyping("ber"), "Ber[lin]");
    EXPECT_EQ(AfterTyping("bern"), "Bern[]");
    EXPECT_EQ(AfterTyping("bx"), "Bx[]");
    EXPECT_EQ(AfterTyping("st."), "St.[ Gallen]");
}

TEST_F(KEdit, OptionsNarrowWhatIsProposed) {
    edit.OnlyIfUnequivocal = true;
    EXPECT_EQ(AfterTyping("Ber"), "Ber[]");
    EXPECT_EQ(AfterTyping("Bo"), "Bo[]");
    EXPECT_EQ(AfterTyping("berl"), "Berl[in]");

    edit.ExclusionList()->Add("Berliner");
    // What is compared is the typed text with the beginning of the entry, not the proposal: Berl
    // is blocked by Berliner, while berl is not until case is ignored.
    EXPECT_EQ(AfterTyping("Berl"), "Berl[]");
    EXPECT_EQ(AfterTyping("berl"), "Berl[in]");
    edit.CaseSensitiveExlusion = false;
    EXPECT_EQ(AfterTyping("berl"), "berl[]");

    edit.CaseSensitiveData = true;
    EXPECT_EQ(AfterTyping("st"), "st[]");
}

TEST_F(KEdit, EditingAndMovingKeysProposeNothing) {
    for (const Qt::Key key :
         {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_End, Qt::Key_Space,
          Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Shift, Qt::Key_F12, Qt::Key_Meta}) {
        // Just a release, without a press, as this is the moment of proposing. Control is not
        // among these keys, so its release below completes even the empty text to the first
        // candidate.
        QTest::keyRelease(&edit, key);
        EXPECT_EQ(edit.Text(), "") << key;
    }
    QTest::keyRelease(&edit, Qt::Key_Control);
    EXPECT_EQ(Shown(), "[Berlin]");
}

TEST_F(KEdit, HandlerMayChangeTheProposalAndItsSelection) {
    // The position arrives as the number of typed characters, 1 here, and is put back into range
    // afterwards: -5 selects from the start, 99 nothing.
    for (const auto& test : {std::pair{0, "[Berlin 1]"}, {-5, "[Berlin 1]"}, {99, "Berlin 1[]"}}) {
        edit.OnSelect = [&](TObject*, AnsiString& text, int& position) {
            text += " " + IntToStr(position);
            position = test.first;
        };
        EXPECT_EQ(AfterTyping("b"), test.second);
    }
}

TEST_F(KEdit, HandlerMayClearItsOwnEventOrFreeTheEdit) {
    edit.OnSelect = [this, ending = AnsiString(" an der Spree, im Osten")](TObject*,
                                                                           AnsiString& text, int&) {
        // Clears the event while its handler runs, and then still uses the captured string, so the
        // edit must keep the running handler alive until it returns.
        edit.OnSelect = nullptr;
        text += ending;
    };
    EXPECT_EQ(AfterTyping("b"), "B[erlin an der Spree, im Osten]");

    std::unique_ptr<TKEdit> doomed;
    // Takes any arguments, so one function fits all three events.
    const auto free = [&](auto&&...) { doomed.reset(); };
    const std::function<void()> bindings[] = {[&] { doomed->OnKeyDown = free; },
                                              [&] { doomed->OnSelect = free; },
                                              [&] { doomed->OnKeyUp = free; }};
    for (const auto& bind : bindings) {
        doomed = std::make_unique<TKEdit>(&form);
        doomed->SetDataList(edit.DataList());
        // A child made after its form was shown stays hidden until it is shown itself, and could
        // not take the focus.
        doomed->show();
        doomed->SetFocus();
        bind();
        Type(form, "b");
        EXPECT_EQ(doomed, nullptr);
    }
}

TEST_F(KEdit, KeysReachTheInheritedEventsAndAnExceptionReachesItsBox) {
    Boxes boxes;
    std::vector<Word> keys;
    edit.OnKeyDown = edit.OnKeyUp = [&](TObject*, Word& key, TShiftState) { keys.push_back(key); };
    QTest::keyClicks(&edit, "b");
    // One for the press and one for the release, both with the key's code and not the typed
    // letter.
    EXPECT_THAT(keys, ElementsAre('B', 'B'));

    edit.OnSelect = [](auto&&...) { throw Exception("No"); };
    EXPECT_EQ(AfterTyping("b"), "b[]");
    EXPECT_THAT(boxes.Take(), ElementsAre(Says("No")));
}

TEST_F(KEdit, HeldFocusStaysEvenNextToAnotherEditThatHoldsIt) {
    int exits = 0;
    edit.OnExit = [&](TObject*) { ++exits; };
    // Both edits hold the focus, so neither may win it back from the other in an endless exchange.
    // The setting also covers clicks, not just Tab.
    edit.ExitAfterTab = other.ExitAfterTab = false;
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(edit.hasFocus());
    Click(other);
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(exits, 0);

    edit.ExitAfterTab = true;
    Click(other);
    EXPECT_TRUE(other.hasFocus());
    EXPECT_EQ(exits, 1);
}

TEST_F(KEdit, HeldFocusLetsTheUserSwitchWindowsAndClose) {
    edit.ExitAfterTab = false;
    TForm second;
    second.Show();
    // Another window may take the focus even though a neighbour in the same form may not.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_FALSE(edit.hasFocus());
    form.Close();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace torvanel
