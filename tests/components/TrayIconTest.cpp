/*
 * Puts a recorder in place of Shell_NotifyIconA and checks how the tray icon and its form react to
 * settings, clicks and closing. Each shell call becomes a letter in a string that Calls returns
 * and clears, so a test compares whole sequences. In the other direction, Send plays the shell and
 * delivers mouse messages to the window named in the last call.
 */
#include "components/EnhancedForm.h"
#include "platform/forms/Application.h"
#include "tests/support/Checks.h"
#include "tests/support/Input.h"

namespace torvanel {
namespace {

class TrayIcon : public testing::Test {
protected:
    TrayIcon() {
        for (const char* name : {":/album.svg", ":/batch.svg", ":/exit.svg"})
            images.AddIcon(TIcon(name));
    }

    // The calls since the last time: a letter for the action, then the image's number in the list.
    std::string Calls() { return std::exchange(calls, {}); }

    // Needs an earlier shell call, because window and message number come from last, which has no
    // value before that. Messages are then processed so that queued effects are done on return.
    void Send(unsigned mouseMessage) const {
        TMessage message{last.uCallbackMessage, 0, mouseMessage};
        last.hWnd->WindowProc(message);
        Application->ProcessMessages();
    }

    TImageList images{nullptr};
    bool hasArea = true;
    std::string calls;
    NOTIFYICONDATAA last;
    // Declared after the members that the lambda uses and before host, so the calls made while
    // host is destroyed are still recorded.
    decltype(Shell_NotifyIconA)::Replacement shell =
        Shell_NotifyIconA.Replace([this](TNotifyAction action, const NOTIFYICONDATAA& data) {
            last = data;
            // NIM_ADD, NIM_MODIFY and NIM_DELETE are 0, 1 and 2, which index the letters.
            calls += "AMD"[action];
            for (int i = 0; i < images.Count(); ++i) {
                if (data.hIcon.Handle().cacheKey() == images.GetIcon(i).Handle().cacheKey())
                    calls += std::to_string(i);
            }
            return hasArea;
        });
    TIcon icon{":/brevitune.svg"};
    TForm form;
    std::unique_ptr<TEnhancedForm> host = std::make_unique<TEnhancedForm>(&form);
    TEFTrayIcon& tray = *host->TrayIcon();
};

TEST_F(TrayIcon, ShowsWhileItHasAPictureAndIsEnabled) {
    tray.SetHint(AnsiString(std::string(100, 'h')));
    // Without a picture an update still makes a delete call.
    EXPECT_EQ(Calls(), "D");
    tray.SetIcon(&icon);
    EXPECT_EQ(last.szTip.data(), std::string(63, 'h'));
    EXPECT_EQ(last.uCallbackMessage, 0x46F);
    tray.SetHint("New");
    tray.SetHint("New");
    // The second, equal hint causes no call.
    EXPECT_EQ(Calls(), "AM");

    tray.SetEnabled(false);
    tray.SetEnabled(true);
    host->SetEnabled(false);
    EXPECT_EQ(Calls(), "DA");
    // Disabling the host made no call by itself; this next update removes the icon, and destroying
    // the host deletes once more.
    tray.SetHint("The next update");
    host.reset();
    EXPECT_EQ(Calls(), "DD");
}

TEST_F(TrayIcon, ListShowsOneImageOrAllInTurn) {
    tray.SetIconType(itList);
    tray.SetIconList(&images);
    tray.SetIconListIndex(2);
    tray.SetIconListIndex(-2);
    tray.SetIconInterval(1);
    QTest::qWait(20);
    // D comes from the type without a list, A0 from the list and M2 from index 2. Index -2 is
    // ignored, and a single image does not cycle despite the 1 ms interval.
    EXPECT_EQ(Calls(), "DA0M2");

    tray.SetIconListIndex(3);
    // Three images allow 0 to 2, so 3 becomes -1, which shows all in turn.
    EXPECT_EQ(tray.IconListIndex(), -1);
    ASSERT_TRUE(Eventually([&] { return calls.size() >= 10; }));
    EXPECT_THAT(Calls(), testing::StartsWith("M0M0M1M2M0"));

    tray.SetIconList(nullptr);
    QTest::qWait(20);
    EXPECT_EQ(Calls(), "D");
}

TEST_F(TrayIcon, OnlyTheChosenClickBringsTheFormBack) {
    std::string events;
    tray.OnClick = [&](TObject*) { events += "click "; };
    tray.OnDblClick = [&](TObject*) { events += "double "; };
    tray.SetIcon(&icon);
    for (const TTrayIconOpenAppOn way : {ooClick, ooDblClick, ooNone}) {
        tray.OpenAppOn = way;
        form.Close();
        Send(WM_LBUTTONUP);
        EXPECT_EQ(form.isVisible(), way == ooClick);
        // Closed again so that the double click is judged apart from the click.
        form.Close();
        Send(WM_LBUTTONDBLCLK);
        EXPECT_EQ(form.isVisible(), way == ooDblClick);
        EXPECT_EQ(std::exchange(events, {}), "click double ");
    }
}

TEST_F(TrayIcon, RightClickOpensTheMenuOrElseFiresItsEvent) {
    std::vector<TMouseButton> buttons;
    tray.OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
        buttons.push_back(button);
    };
    tray.SetIcon(&icon);
    Send(WM_RBUTTONUP);

    TPopupMenu menu;
    menu.addAction("Item");
    tray.PopupMenu = &menu;
    Send(WM_RBUTTONUP);
    EXPECT_TRUE(menu.isVisible());
    // One entry only: the second release opened the menu and fired no event.
    EXPECT_THAT(buttons, ElementsAre(mbRight));
}

TEST_F(TrayIcon, FormThatStartsMinimisedGoesIntoTheIconAndComesOutWhole) {
    tray.SetIcon(&icon);
    form.SetWindowState(wsMinimized);
    form.Show();
    EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
    Send(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.WindowState(), wsNormal);

    form.Close();
    form.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(form.isVisible()) << "shown again by the program";
}

TEST_F(TrayIcon, WithoutANotificationAreaTheFormStaysWithinReach) {
    tray.SetIcon(&icon);
    // From here the shell reports failure, as when no notification area exists.
    hasArea = false;
    form.SetWindowState(wsMinimized);
    form.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(form.isVisible());

    form.SetWindowState(wsNormal);
    form.Close();
    Application->ProcessMessages();
    EXPECT_TRUE(form.isVisible() && IsIconic(form));

    TForm other;
    other.Show();
    form.Close();
    Application->ProcessMessages();
    EXPECT_FALSE(form.isVisible()) << "the program has another window";
}

TEST_F(TrayIcon, InADesignerItShowsForATestAndMovesNoWindow) {
    host->ComponentState.Include(csDesigning);
    tray.SetEnabled(false);
    tray.SetIcon(&icon);
    tray.SetTest(true);
    // The first two calls are deletes, for disabling and for the picture; the test mode then adds
    // the icon although it is disabled.
    EXPECT_EQ(Calls(), "DDA");
    Send(WM_LBUTTONDBLCLK);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace torvanel
