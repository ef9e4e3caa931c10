#include "platform/forms/Windowing.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

#include "platform/core/Unicode.h"
#include "platform/forms/Application.h"
#include "platform/forms/WindowFrame.h"

namespace torvanel {
namespace {

constexpr TScreen kScreen;

QFont CaptionFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

}  // namespace

int GetSystemMetrics(TSystemMetric metric) {
    switch (metric) {
        case SM_CYCAPTION: return std::max(21, QFontMetrics(CaptionFont()).height() + 6);
        case SM_CYSMCAPTION: return GetSystemMetrics(SM_CYCAPTION) - 3;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return 3;
        case SM_CXFRAME:
        case SM_CYFRAME: return 4;
        case SM_CXSMICON:
        case SM_CYSMICON:
        case SM_CXSMSIZE: return 16;
    }
    return 0;
}

NONCLIENTMETRICSA SystemParametersInfoA(TSystemParameter) {
    const QFont font = CaptionFont();
    return {{ToAnsi(font.family()), -QFontInfo(font).pixelSize(), font.weight(), font.italic()}};
}

const TScreen* const Screen = &kScreen;

int TScreen::Width() const { return QApplication::primaryScreen()->size().width(); }

int TScreen::Height() const { return QApplication::primaryScreen()->size().height(); }

TPoint GetCursorPos() {
    const QPoint position = QCursor::pos();
    return {position.x(), position.y()};
}

const QWidget* GetActiveWindow() { return QApplication::activeWindow(); }

TRect GetWindowRect(const TForm& form) {
    const QRect place = form.geometry();
    return Bounds(place.x(), place.y(), place.width(), place.height());
}

TCanvas* GetWindowDC(TForm& form) { return form.OwnFrame() ? &form.OwnFrame()->Canvas() : nullptr; }

void SetWindowPos(TForm& form, TWindowPosFlag) {
    form.Perform(WM_NCPAINT, kWholeFrame);
    form.update();
}

void ShowWindowAsync(TForm& form, TShowCommand command) {
    if (command == SW_SHOW) {
        QTimer::singleShot(0, &form, [&form] {
            form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
            form.show();
            form.raise();
            form.activateWindow();
        });
    } else if (!form.isHidden() || !form.testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        // Not for a form that has just been hidden: the program may show it again before then.
        QTimer::singleShot(0, &form, [&form] { form.hide(); });
    }
}

void KeepWithinReachAsync(TForm& form) {
    QTimer::singleShot(0, &form, [&form] {
        const bool ending = Application != nullptr && Application->Terminated();
        const auto shows = [](const QWidget* window) {
            return window->isVisible() && dynamic_cast<const TForm*>(window) != nullptr;
        };
        if (ending || std::ranges::any_of(QApplication::topLevelWidgets(), shows)) return;
        form.showMinimized();
    });
}

}  // namespace torvanel
