/*
 * Checks a component that hooks into a form's window procedure and gives the form its own title
 * bar and wallpaper. The fixture puts a counter on the procedure before the component hooks in, so
 * the tests see which messages still reach the form and with what result. Other tests read pixels
 * from the grabbed window, which includes the frame, or from the form's canvas, which is the
 * client area. Many free or rebuild the component to compare the form with and without it.
 */
#include <map>

#include <QWindow>

#include "components/EnhancedForm.h"
#include "components/KGraphics.h"
#include "platform/controls/Panels.h"
#include "platform/forms/Application.h"
#include "tests/support/Checks.h"
#include "tests/support/Input.h"
#include "tests/support/Pixels.h"

namespace torvanel {
namespace {

// A decorated form that counts the messages which reach its own procedure.
class EnhancedForm : public testing::Test {
protected:
    EnhancedForm() {
        form.SetClientSize(300, 120);
        control.SetBounds(10, 20, 30, 30);
        control.SetColor(kBlue);
        // Has to be set before the component is made, so that the component's hook lies on top and
        // the counter sees what it passes on. The result of 7 is a mark: if it comes back, nobody
        // has changed it.
        form.WindowProc = [this, own = form.WindowProc](TMessage& message) {
            ++received[message.Msg];
            message.Result = 7;
            own(message);
        };
        host = std::make_unique<TEnhancedForm>(&form);
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Forgets earlier messages first, so the count covers the action alone; a message that did not
    // come counts as 0.
    int CountDuring(unsigned message, const std::function<void()>& action) {
        received.clear();
        action();
        return received[message];
    }

    TEFTitleBar& Bar() const { return *host->TitleBar(); }
    bool HasOwnFrame() const { return form.windowFlags().testFlag(Qt::FramelessWindowHint); }
    TColor InWindow(int x, int y) { return PixelAt(form.grab().toImage(), x, y); }
    TColor InClient(int x, int y) { return PixelAt(form.Canvas(), x, y); }
    QImage ButtonsPicture() { return form.grab(QRect(form.width() - 56, 0, 56, 24)).toImage(); }

    void ClickButton(int fromTheRight) {
        // The caption rectangle is read at each click, because it moves when the form is
        // maximized. Button 0 is the rightmost, and each further one lies 17 pixels to the left.
        Click(form, {Bar().GetCaptionRect().Right - 10 - 17 * fromTheRight, 12});
        Application->ProcessMessages();
    }

    // Declared first and so destroyed last, since the form's procedure writes to it as long as the
    // form lives. The component, declared last, goes before its form.
    std::map<unsigned, int> received;
    TForm form;
    TPanel control{&form};
    std::unique_ptr<TEnhancedForm> host;
};

TEST_F(EnhancedForm, NeedsAFormThatHasNoOtherYet) {
    TFrame frame;
    // The element type is spelled out because a null pointer and a frame's address have no common
    // type to deduce.
    for (TOwner* owner : std::initializer_list<TOwner*>{nullptr, &frame}) {
        EXPECT_THAT([&] { TEnhancedForm{owner}; },
                    Raises("The owner of a TEnhancedForm component must be a form..."));
    }
    EXPECT_THAT([&] { TEnhancedForm{&form}; },
                Raises("Only one instance of TEnhancedForm per form is allowed..."));
    // The refused component must not stay in the form's list, and the first must still work: the 1
    // below comes from its title bar, not from the counter's 7.
    EXPECT_THAT(form.Components(), ElementsAre(host.get()));
    EXPECT_EQ(form.Perform(WM_NCACTIVATE, 1), 1);
}

TEST_F(EnhancedForm, IsFreedWithItsFormAndTheListThatItUses) {
    auto owner = std::make_unique<TForm>();
    const QPointer<TEnhancedForm> owned = new TEnhancedForm(owner.get());
    auto* images = new TImageList(owner.get());
    images->AddIcon(TIcon(":/exit.svg"));
    owned->TrayIcon()->SetIconType(itList);
    owned->TrayIcon()->SetIconList(images);
    owner->Show();
    EXPECT_FALSE(owned->ComponentState.Contains(csLoading));
    owner.reset();
    EXPECT_TRUE(owned.isNull());
    // Gives messages still in the queue a chance to run after the form, the component and the
    // image list are gone.
    Application->ProcessMessages();
}

TEST_F(EnhancedForm, ItOrItsFormMayBeFreedInOnResize) {
    // Four ways to a new size, by the form's own setters and by the window beneath it, each of
    // which ends in OnResize.
    const std::function<void(TForm&)> resizings[] = {
        [](TForm& f) { f.SetClientSize(320, 100); },
        [](TForm& f) { f.SetBounds(0, 0, 320, 100); },
        [](TForm& f) { f.SetWindowState(wsMaximized); },
        [](TForm& f) { f.windowHandle()->resize(320, 100); },
    };
    for (const auto& resize : resizings) {
        for (const bool withForm : {false, true}) {
            TApplication application;
            TForm* owner = nullptr;
            application.CreateForm(owner);
            const QPointer<TEnhancedForm> owned = new TEnhancedForm(owner);
            owner->Show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
            // Deleting the form takes the component with it, so the pointer below becomes null in
            // both cases. The application ends only when the form went, as that is its main form.
            owner->OnResize = [&](TObject* sender) { delete (withForm ? sender : owned.data()); };
            resize(*owner);
            // Some sizes may arrive later from the window system, so the test waits for the
            // handler instead of expecting it at once.
            EXPECT_TRUE(Eventually([&] { return owned.isNull(); }));
            EXPECT_EQ(application.Terminated(), withForm);
        }
    }
}

TEST_F(EnhancedForm, EachMessageReachesTheFormOnceAndOnlyTheTitleBarChangesAResult) {
    // The title bar answers 0 to painting and 1 to activation. With the component or the bar off,
    // or the component freed, the counter's 7 comes back for these as well.
    const auto expectResults = [&](int ofPaint, int ofActivate) {
        const std::pair<unsigned, int> cases[] = {
            {WM_NCPAINT, ofPaint}, {WM_NCACTIVATE, ofActivate}, {WM_SIZE, 7},
            {WM_SETTEXT, 7},       {WM_DISPLAYCHANGE, 7},       {WM_USER, 7}};
        for (const auto& [message, result] : cases) {
            received.clear();
            EXPECT_EQ(form.Perform(message, 1), result) << message;
            EXPECT_EQ(received[message], 1) << message;
        }
    };
    expectResults(0, 1);
    host->SetEnabled(false);
    expectResults(7, 7);
    host->SetEnabled(true);
    Bar().SetEnabled(false);
    expectResults(7, 7);
    host.reset();
    expectResults(7, 7);
}

TEST_F(EnhancedForm, RealEventsArriveAsMessages) {
    EXPECT_EQ(CountDuring(WM_SIZE, [&] { form.SetClientSize(310, 120); }), 1);
    EXPECT_EQ(CountDuring(WM_PAINT, [&] { form.Repaint(); }), 1);
    EXPECT_EQ(CountDuring(WM_SETTEXT, [&] { form.SetCaption("New"); }), 1);
    EXPECT_EQ(CountDuring(WM_SYSCOLORCHANGE, [&] { form.SetColor(kRed); }), 1);
    // Comes last because it hides the form.
    EXPECT_EQ(CountDuring(WM_SHOWWINDOW, [&] { form.Close(); }), 1);
}

TEST_F(EnhancedForm, OnlyAChangeThatCanShowRepaintsTheFrame) {
    TEFTBSpecialCaption& company = *Bar().CompanyInfo();
    // The steps build on each other and must keep their order. A value that is already set, a
    // colour count out of range (1 or 257), or a change to a part that is switched off repaints
    // nothing.
    const std::pair<int, std::function<void()>> steps[] = {
        {0, [&] { host->SetEnabled(true); }},      {0, [&] { Bar().SetColor(clBlack); }},
        {1, [&] { Bar().SetColor(kRed); }},        {0, [&] { Bar().SetNbOfColors(1); }},
        {0, [&] { Bar().SetNbOfColors(257); }},    {1, [&] { Bar().SetNbOfColors(256); }},
        {1, [&] { company.SetEnabled(false); }},   {0, [&] { company.SetCaption("Unseen"); }},
        {1, [&] { form.SetCaption("Seen"); }},     {1, [&] { Bar().SetEnabled(false); }},
        {0, [&] { form.SetCaption("Not ours"); }}, {0, [&] { Bar().SetType(gtNone); }},
        {1, [&] { Bar().SetEnabled(true); }},      {1, [&] { host->SetEnabled(false); }},
    };
    for (int i = 0; const auto& [repaints, step] : steps) {
        EXPECT_EQ(CountDuring(WM_NCPAINT, step), repaints) << "step " << i;
        ++i;
    }
}

TEST_F(EnhancedForm, ClientAreaKeepsItsSizeAndControlsAsTheFrameComesAndGoes) {
    // The empty first step checks the form as the fixture made it.
    const std::pair<bool, std::function<void()>> steps[] = {
        {true, [] {}},
        {false, [&] { Bar().SetEnabled(false); }},
        {true, [&] { Bar().SetEnabled(true); }},
        {true, [&] { form.SetBorderStyle(bsToolWindow); }},
        {false, [&] { host.reset(); }},
    };
    for (const auto& [ownFrame, step] : steps) {
        // Changing the frame must not look like hiding and showing the form, so no such message
        // may reach it.
        EXPECT_EQ(CountDuring(WM_SHOWWINDOW, step), 0);
        EXPECT_EQ(HasOwnFrame(), ownFrame);
        // The height includes the frame when the component draws it; otherwise it is just the 120
        // of the client area.
        EXPECT_EQ(form.Height() > 120, ownFrame);
        EXPECT_EQ((TPoint{form.ClientWidth(), form.ClientHeight()}), (TPoint{300, 120}));
        EXPECT_EQ((TPoint{control.Left(), control.Top()}), (TPoint{10, 20}));
        EXPECT_EQ(PixelsOf(form.Canvas(), kBlue).front(), (TPoint{10, 20}));
    }
}

TEST_F(EnhancedForm, EveryKindOfFormTakesItsBoundsButKeepsRoomForItsCaption) {
    for (const TFormBorderStyle style : {bsSizeable, bsDialog, bsSingle, bsToolWindow}) {
        form.SetBorderStyle(style);
        // Adding the style makes each width differ from the last, so no call can pass by leaving
        // the size as it was.
        form.SetBounds(10, 10, 250 + style, 150);
        EXPECT_EQ((TPoint{form.Width(), form.Height()}), (TPoint{250 + style, 150}));

        // A size of 1 by 1 is raised until the caption's text has more than 40 pixels, while the
        // client area may shrink to no height. Without the component, 50 by 20 is taken as it is.
        form.SetBounds(10, 10, 1, 1);
        EXPECT_GT(Bar().GetTextRect().Width(), 40) << style;
        EXPECT_EQ(form.ClientHeight(), 0) << style;
    }
    host.reset();
    form.SetBorderStyle(bsDialog);
    form.SetBounds(10, 10, 50, 20);
    EXPECT_EQ((TPoint{form.ClientWidth(), form.ClientHeight()}), (TPoint{50, 20}));
}

TEST_F(EnhancedForm, GradientEndsInTheColourOfAnActiveOrInactiveCaption) {
    Bar().SetColor(kRed);
    // The control now reaches past the client area on the left, top and right, so the pixels below
    // also prove that it does not cover the title bar.
    control.SetBounds(-50, -50, 400, 100);
    const TRect bar = Bar().GetTextRect();
    EXPECT_EQ(InWindow(bar.Left, bar.Top), kRed);
    // Right lies just outside the rectangle, so the last column is one before it.
    EXPECT_EQ(InWindow(bar.Right - 1, bar.Top), ColorToRGB(clActiveCaption));

    TForm other;
    other.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(InWindow(bar.Right - 1, bar.Top), ColorToRGB(clInactiveCaption));
}

TEST_F(EnhancedForm, LongCaptionIsDrawnButNeverOverAButton) {
    const QImage whole = form.grab().toImage();
    const QImage buttons = ButtonsPicture();
    // 200 wide letters cannot fit in a form 300 pixels wide, so the text would run into the
    // buttons if it were not cut.
    form.SetCaption(AnsiString(std::string(200, 'W')));
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        Bar().SetAlignment(alignment);
        EXPECT_NE(form.grab().toImage(), whole);
        EXPECT_EQ(ButtonsPicture(), buttons);
    }
}

TEST_F(EnhancedForm, ButtonsWorkWhereTheyAreDrawnUnlessTheyAreDimmed) {
    const QImage allThree = ButtonsPicture();
    // Minimize is left out but still drawn, dimmed, beside maximize. That is why the picture
    // changes, and why a click on button 2 leaves the form as it was.
    form.SetBorderIcons({biSystemMenu, biMaximize});
    EXPECT_NE(ButtonsPicture(), allThree);
    ClickButton(2);
    EXPECT_EQ(form.WindowState(), wsNormal);
    ClickButton(1);
    EXPECT_EQ(form.WindowState(), wsMaximized);
    ClickButton(0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(EnhancedForm, BorderlessFormHasACaptionOnlyWhileItIsDesigned) {
    form.SetBorderStyle(bsNone);
    EXPECT_EQ(form.Height(), 120);
    EXPECT_EQ(InWindow(10, 20), kBlue);

    // The old component must go first: make_unique would otherwise build the new one while the
    // form still has one, and that is refused.
    host.reset();
    form.ComponentState.Include(csDesigning);
    host = std::make_unique<TEnhancedForm>(&form);
    EXPECT_EQ(Bar().GetVisibleButtons(), kStandardBorderIcons);
    EXPECT_EQ(InWindow(Bar().GetCaptionRect().Left, Bar().GetCaptionRect().Top), clBlack);
}

TEST_F(EnhancedForm, MdiChildIsActiveWithItsMainFormAndHearsTwiceWhileMinimised) {
    TApplication application;
    TForm* mainForm = nullptr;
    application.CreateForm(mainForm);
    form.FormStyle = fsMDIChild;
    form.Show();
    mainForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm));
    // Rebuilt while the main form is the active window, so the new title bar has to find out by
    // itself that it is active.
    host.reset();
    host = std::make_unique<TEnhancedForm>(&form);
    EXPECT_TRUE(Bar().IsActive());

    form.SetWindowState(wsMinimized);
    EXPECT_EQ(CountDuring(WM_NCACTIVATE, [&] { form.Perform(WM_NCACTIVATE, 0); }), 2);
    EXPECT_FALSE(Bar().IsActive());
}

class WallPaper : public EnhancedForm {
protected:
    // One red pixel in the top left corner of a 100 by 50 picture marks where each copy begins, so
    // counting red pixels counts the tiles.
    WallPaper() {
        TBitmap picture(100, 50);
        Fill(picture.Canvas(), {0, 0, 1, 1}, kRed);
        host->WallPaper()->SetBitmap(&picture);
    }

    // Where the copies of the picture begin.
    std::vector<TPoint> Corners() { return PixelsOf(form.Canvas(), kRed); }
};

TEST_F(WallPaper, IsTiledBehindTheControlsAlsoBeyondTheScreensSize) {
    // Copies begin at 0, 100 and 200 across and at 0, 50 and 100 down, the last ones cut off by
    // the 300 by 120 area.
    EXPECT_THAT(Corners(), testing::AllOf(SizeIs(3 * 3), testing::Contains(TPoint{200, 100})));
    EXPECT_EQ(InClient(10, 20), kBlue);

    // Two columns more than the screen's whole hundreds make the form wider than the screen: 1920
    // gives 21 columns, or 2100 pixels.
    const int columns = Screen->Width() / 100 + 2;
    form.SetClientSize(100 * columns, 50);
    EXPECT_THAT(Corners(), SizeIs(columns));
}

TEST_F(WallPaper, StaysInTheMiddleOnTheFormsColour) {
    form.SetColor(clSilver);
    host->WallPaper()->SetDisplay(dwCenter);
    // (300 - 100) / 2 = 100 and (120 - 50) / 2 = 35.
    EXPECT_THAT(Corners(), ElementsAre(TPoint{100, 35}));
    EXPECT_EQ(InClient(0, 0), clSilver);
    form.SetClientSize(200, 100);
    EXPECT_THAT(Corners(), ElementsAre(TPoint{50, 25}));
}

TEST_F(WallPaper, GoesWhenItOrItsHostIsSwitchedOff) {
    host->WallPaper()->SetEnabled(false);
    EXPECT_THAT(Corners(), IsEmpty());
    host->WallPaper()->SetEnabled(true);
    EXPECT_THAT(Corners(), SizeIs(9));
    host->SetEnabled(false);
    EXPECT_THAT(Corners(), IsEmpty());
}

TEST_F(WallPaper, LiesBeneathWhatTheProgramDrawsUntilTheFormIsRepainted) {
    TKGraphics plot(nullptr);
    plot.CrossColor = clSilver;
    plot.SetDestWidth(300);
    plot.SetDestHeight(120);
    form.OnResize = [&](TObject*) { plot.DrawToCanvas(form.Canvas()); };
    form.SetClientSize(310, 120);
    Application->ProcessMessages();
    EXPECT_EQ(InClient(150, 5), clSilver);

    form.Repaint();
    // Drawn after the repaint, this pixel must survive the messages that follow, while the tiles
    // lie around it.
    Fill(form.Canvas(), {50, 60, 51, 61}, clBlack);
    Application->ProcessMessages();
    EXPECT_THAT(PixelsOf(form.Canvas(), clBlack), ElementsAre(TPoint{50, 60}));
    EXPECT_THAT(Corners(), SizeIs(4 * 3));
    // The handler refers to the local plot, which is destroyed before the form.
    form.OnResize = nullptr;
}

TEST_F(WallPaper, PaintingAsksForNoFurtherPaint) {
    const auto idle = [] {
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
    };
    // Lets paints left over from showing the form pass, so that the count holds just the one asked
    // for and any that painting itself would cause.
    idle();
    form.update();
    EXPECT_EQ(CountDuring(WM_PAINT, idle), 1);
}

}  // namespace
}  // namespace torvanel
