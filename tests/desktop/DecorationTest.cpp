/*
 * Checks the painted caption, the window's frame and the tray icon on a running desktop, with
 * input from xdotool and colours read from the screen. The window manager answers in its own time,
 * so state is polled with Eventually and not read once. The fixture's points and button positions
 * are relative to the form, which must be shown and active before a test starts.
 */
#include <QScreen>
#include <QWindow>

#include "components/EnhancedForm.h"
#include "components/KEdit.h"
#include "tests/desktop/Desktop.h"
#include "tests/support/Pixels.h"

namespace torvanel {
namespace {

// The script that starts the desktop puts the notification area there.
QPoint InTray() { return {14, Screen->Height() - 16}; }

class Decoration : public testing::Test {
protected:
    // The work is done here and not in a constructor because ASSERT_TRUE needs a function that
    // returns void.
    void SetUp() override {
        form.SetClientSize(400, 200);
        host.TitleBar()->SetColor(kRed);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    static TColor ScreenPixel(QPoint point) {
        // Window 0 is the whole screen, so the pixel is what a person sees, including other
        // windows and desktop frames.
        return PixelAt(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), point.x(),
                       point.y());
    }

    bool GradientShows() const {
        // The red set on the title bar must be at the left end and the active caption colour at
        // the right. Right is exclusive, hence the 1 taken off.
        const TRect bar = host.TitleBar()->GetTextRect();
        return ScreenPixel(form.mapToGlobal(QPoint(bar.Left, bar.Top))) == kRed &&
               ScreenPixel(form.mapToGlobal(QPoint(bar.Right - 1, bar.Top))) ==
                   ColorToRGB(clActiveCaption);
    }

    bool ShowTrayIcon() const {
        QPixmap square(32, 32);
        // One plain colour, so a single pixel is enough to recognise the icon.
        square.fill(Qt::blue);
        const TIcon icon{QIcon(square)};
        host.TrayIcon()->SetIcon(&icon);
        return Eventually([] { return ScreenPixel(InTray()) == kBlue; });
    }

    // A top margin means that the window manager draws a caption of its own.
    bool HasDesktopFrame() const { return form.windowHandle()->frameMargins().top() > 0; }
    QPoint Caption() const { return form.mapToGlobal(QPoint(150, 12)); }
    // Counts from 0 at the right: close, maximise or restore, minimise. At a width of 400, button
    // 2 is at x 352.
    QPoint Button(int fromTheRight) const {
        return form.mapToGlobal(QPoint(form.width() - 14 - 17 * fromTheRight, 12));
    }

    // The window manager takes over after the first motion, and gets the rest of the way.
    static void Drag(QPoint from, QPoint by) {
        Xdotool(MoveTo(from) + "mousedown 1 sleep 0.3 " + MoveTo(from + by / 10) + "sleep 0.3 " +
                MoveTo(from + by / 2) + MoveTo(from + by) + "sleep 0.2 mouseup 1");
    }

    TForm form;
    TEnhancedForm host{&form};
};

TEST_F(Decoration, PaintedCaptionIsTheOnlyOneUntilItIsSwitchedOff) {
    EXPECT_TRUE(Eventually([&] { return GradientShows() && !HasDesktopFrame(); }));
    host.SetEnabled(false);
    EXPECT_TRUE(Eventually([&] { return HasDesktopFrame(); }));
    host.SetEnabled(true);
    EXPECT_TRUE(Eventually([&] { return GradientShows() && !HasDesktopFrame(); }));
}

TEST_F(Decoration, CaptionMovesTheWindowAndItsCornerResizesIt) {
    const QPoint start = form.pos();
    Drag(Caption(), {-100, 100});
    // Half the way is enough, as the motion before the window manager takes over may be lost.
    EXPECT_TRUE(Eventually([&] { return form.x() < start.x() - 50 && form.y() > start.y() + 50; }));
    Drag(form.mapToGlobal(form.rect().bottomRight()), {100, 100});
    EXPECT_TRUE(Eventually([&] { return form.ClientWidth() > 450 && form.ClientHeight() > 250; }));
    EXPECT_TRUE(Eventually([&] { return GradientShows(); }));

    Drag(form.mapToGlobal(form.rect().bottomRight()), {-600, -400});
    // Far more than the window's size is taken off: the client area may vanish, but the caption
    // must stay, with more than 40 pixels for its text.
    EXPECT_TRUE(Eventually([&] { return form.ClientHeight() == 0 && GradientShows(); }));
    EXPECT_GT(host.TitleBar()->GetTextRect().Width(), 40);
}

TEST_F(Decoration, ClientAreaIsRestoredWholeWhenTheFrameChangedWhileItWasMaximised) {
    for (const bool titleBar : {false, true}) {
        // Read anew in each round, since the change of frame may shift the window a little.
        const QPoint place = form.pos();
        form.SetWindowState(wsMaximized);
        ASSERT_TRUE(Eventually([&] { return form.Width() == Screen->Width(); }));
        host.TitleBar()->SetEnabled(titleBar);
        // Exactly one caption at a time: the desktop's frame is there when the painted bar is off.
        ASSERT_TRUE(Eventually([&] { return HasDesktopFrame() != titleBar; }));
        form.SetWindowState(wsNormal);
        EXPECT_TRUE(Eventually([&] { return form.contentsRect().size() == QSize(400, 200); }));
        EXPECT_LT((form.pos() - place).manhattanLength(), 50);
    }
}

TEST_F(Decoration, DoubleClickMaximisesAndTheButtonsRestoreAndMinimise) {
    RealDoubleClick(Caption());
    ASSERT_TRUE(Eventually([&] { return form.Width() == Screen->Width() && GradientShows(); }));
    RealClick(Button(1));
    ASSERT_TRUE(Eventually([&] { return form.ClientWidth() == 400 && GradientShows(); }));
    // Point and colour are noted before minimising, so the changed pixel shows that the window
    // really left the screen.
    const QPoint caption = Caption();
    const TColor shown = ScreenPixel(caption);
    RealClick(Button(2));
    EXPECT_TRUE(Eventually([&] { return IsIconic(form) && ScreenPixel(caption) != shown; }));
}

TEST_F(Decoration, ClosedFormComesBackByAClickOnItsTrayIcon) {
    int rightClicks = 0;
    host.TrayIcon()->OpenAppOn = ooClick;
    host.TrayIcon()->OnMouseUp = [&](auto&&...) { ++rightClicks; };
    ASSERT_TRUE(ShowTrayIcon());

    RealClick(Button(0));
    ASSERT_TRUE(Eventually([&] { return !form.isVisible(); }));
    Xdotool(MoveTo(InTray()) + "click 3");
    EXPECT_TRUE(Eventually([&] { return rightClicks == 1; }));
    RealClick(InTray());
    EXPECT_TRUE(Eventually([&] { return form.isVisible() && GradientShows(); }));
}

TEST_F(Decoration, RightClickThatSlipsOpensTheTrayMenuAndChoosesNothing) {
    TPopupMenu menu;
    bool chosen = false;
    AddOnClick(menu.addAction("Quit"), [&](TObject*) { chosen = true; });
    host.TrayIcon()->PopupMenu = &menu;
    ASSERT_TRUE(ShowTrayIcon());

    Xdotool(MoveTo(InTray()) + "mousedown 3 sleep 0.3");
    EXPECT_FALSE(menu.isVisible());
    // Moves the pointer eight pixels up and to the right with the button held, so the release
    // comes at another place than the press.
    for (int slip = 1; slip <= 8; ++slip) Xdotool(MoveTo(InTray() + QPoint(slip, -slip)));
    Xdotool("mouseup 3 sleep 0.3");
    // Waits for either outcome, so that a wrongly chosen item also ends the wait; the next check
    // tells them apart.
    EXPECT_TRUE(Eventually([&] { return menu.isVisible() || chosen; }));
    EXPECT_FALSE(chosen);
}

TEST(CompletingEdit, CompletesRealKeys) {
    TForm form;
    TKEdit edit(&form);
    edit.DataList()->Add("Berlin");
    edit.DataList()->Add("Bern");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Xdotool("type ber");
    // The completed "lin" is selected from position 3, so the next key replaces it and "Bern"
    // matches.
    EXPECT_TRUE(Eventually([&] { return edit.Text() == "Berlin" && edit.SelStart() == 3; }));
    Xdotool("type n");
    EXPECT_TRUE(Eventually([&] { return edit.Text() == "Bern"; }));
}

}  // namespace
}  // namespace torvanel
