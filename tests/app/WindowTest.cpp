/*
 * Checks the program's real windows: that their texts fit, the Tab order, what they hold at the
 * start, the About box, and how the main loop runs and ends. Most tests take ready, active forms
 * from the fixture; the last one lets WinMain run the program itself. Wherever a call blocks in an
 * event loop, the test queues its steps on a timer first, and they run inside that loop.
 */
#include <QTimer>

#include "app/WinMain.h"
#include "platform/forms/Application.h"
#include "platform/system/Shell.h"
#include "tests/app/ToolFixture.h"

namespace torvanel {
namespace {

using Window = ToolFixture;

void ExpectWholeAndApart(const QWidget& window) {
    // Holds the places of the widgets already passed, so each new one is compared with all before
    // it and every pair is checked once.
    std::vector<QRect> taken;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const bool hasText = widget->inherits("QLabel") || widget->inherits("QAbstractButton") ||
                             widget->inherits("QLineEdit");
        if (!hasText || !widget->isVisible()) continue;
        SCOPED_TRACE(widget->objectName().toStdString());
        if (widget->objectName() != "ProgramIcon" && !widget->inherits("QLineEdit")) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
        }
        // The visible region shrinks when a parent clips the widget or a sibling covers it, so
        // equality with the full rectangle rules out both.
        EXPECT_EQ(widget->visibleRegion(), QRegion(widget->rect()));
        const QRect place(InWindow(*widget, {}), widget->size());
        for (const QRect& other : taken) EXPECT_FALSE(place.intersects(other));
        taken.push_back(place);
    }
    // Without a minimum count, a window whose widgets were all hidden would pass.
    EXPECT_GT(taken.size(), 5);
}

TEST_F(Window, NoCaptionIsCutOrCoveredAtAnySize) {
    for (const QSize size : {Form1->size(), QSize(1, 1), QSize(1200, 800)}) {
        Form1->ToolBar1->SetTop(9);
        // The extra pixel makes the first size differ from the present one, so that a resize
        // really happens and moves the toolbar from 9 back to 1.
        Form1->resize(size + QSize(1, 0));
        application.ProcessMessages();
        ExpectWholeAndApart(*Form1);
        EXPECT_EQ(Form1->ToolBar1->Top(), 1);
    }
    AboutBox->Show();
    application.ProcessMessages();
    ExpectWholeAndApart(*AboutBox);
}

TEST_F(Window, TabGoesThroughTheFieldsInReadingOrder) {
    Fields().PatternField().SetFocus();
    QStringList visited;
    do {
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);
        visited << Form1->focusWidget()->objectName();
    } while (!Fields().PatternField().hasFocus() && visited.size() < 50);
    EXPECT_EQ(visited.join(' ').toStdString(),
              "Edit1 Edit10 Edit2 CheckBox1 CheckBox6 CheckBox9 Edit3 CheckBox2 CheckBox10 "
              "CheckBox8 Edit4 CheckBox11 CheckBox7 Edit5 Edit6 CheckBox3 Edit7 CheckBox4 Edit8 "
              "CheckBox5 CheckListBox1 ShellTree1 Edit9");
}

TEST_F(Window, StartsEmptyButForThePatternAndWithItsPictures) {
    EXPECT_EQ(Fields().PatternField().Text(), "%ARTIST_%TITLE");
    EXPECT_EQ(Shown(), "||||||");
    EXPECT_EQ(Fields().Genre().count(), 146);
    for (const QToolButton* button : Form1->ToolBar1->findChildren<QToolButton*>()) {
        EXPECT_FALSE(button->icon().pixmap(32).isNull()) << button->text().toStdString();
    }
}

TEST_F(Window, AboutBoxOpensItsLinkAndClosesOnEnter) {
    AnsiString opened;
    const auto shell =
        ShellExecuteA.Replace([&](const AnsiString& verb, const AnsiString& address) {
            opened += verb + " " + address;
            return false;
        });
    // Must be queued before the trigger below, which does not return until the modal box is
    // closed.
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(AboutBox->isModal());
        Click(*AboutBox->Comments);
        EXPECT_TRUE(AboutBox->isVisible());
        QTest::keyClick(AboutBox, Qt::Key_Return);
    });
    Form1->About1->trigger();
    EXPECT_EQ(opened, "open https://torvanel.example/");
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_FALSE(application.Terminated());
}

TEST(StartUp, LoopOutlivesAHandlersExceptionAndEndsWithTheMainWindow) {
    Boxes boxes;
    TApplication application;
    Unit1::Initialize();
    QTimer::singleShot(0, [] {
        // The handler fails on index -1, yet the next line still has to run, since it queues the
        // close that ends WinMain.
        Fire(Form1->CheckListBox1->OnClick, Form1);
        QTimer::singleShot(0, [] { Form1->Close(); });
    });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(application.Terminated());
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{"List index out of bounds (-1)", "Torvanel Brevitune",
                                              MB_OK | MB_ICONERROR}));
}

}  // namespace
}  // namespace torvanel
