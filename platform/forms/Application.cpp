#include "platform/forms/Application.h"

#include <cerrno>
#include <csignal>
#include <utility>

#include <QApplication>

#include "platform/core/DisplayText.h"
#include "platform/core/ScopedValue.h"
#include "platform/core/Unicode.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Icon.h"

namespace torvanel {

// Qt is not given the real command line, from which it would take options of its own.
struct TApplication::Desktop {
    int argumentCount = 1;
    char* arguments[2] = {program_invocation_name, nullptr};
    QApplication qt{argumentCount, arguments};
};

TApplication* Application = nullptr;

TApplication::TApplication()
    : outer_(std::exchange(Application, this)),
      outerDisplay_(
          ExchangeExceptionDisplay([this](const std::exception& error) { ShowException(error); })) {
    // A write beyond the user's file size limit must fail like any other, so that it can be undone.
    std::signal(SIGXFSZ, SIG_IGN);
}

TApplication::~TApplication() {
    for (; !forms_.empty(); forms_.pop_back()) delete forms_.back();
    ExchangeExceptionDisplay(std::move(outerDisplay_));
    Application = outer_;
}

void TApplication::Initialize() {
    if (QApplication::instance()) return;
    desktop_ = std::make_unique<Desktop>();
    // The main form decides when the program ends, and it may be hidden behind a tray icon.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::SetTitle(const AnsiString& title) {
    title_ = title;
    QApplication::setApplicationName(ToQString(title));
}

TIcon TApplication::Icon() const { return TIcon(QApplication::windowIcon()); }

void TApplication::SetIcon(const TIcon& icon) { QApplication::setWindowIcon(icon.Handle()); }

void TApplication::Adopt(TForm* form) {
    QObject::connect(form, &QObject::destroyed, [this, place = forms_.size()] {
        forms_[place] = nullptr;
        if (place == 0) Terminate();
    });
    forms_.push_back(form);
}

// A loop of our own, because after QApplication::exit every message box would close unseen.
void TApplication::Run() {
    if (!MainForm()) return;
    QEventLoop loop;
    const ScopedValue<QEventLoop*> running(loop_, &loop);
    MainForm()->Show();
    if (!terminated_) loop.exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    if (loop_) loop_->quit();
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

TAnswer TApplication::MessageBox(const DisplayText& text, const DisplayText& caption,
                                 unsigned flags) const {
    return MessageBoxA(text, caption, flags);
}

void TApplication::ShowException(const std::exception& error) const {
    // Before Initialize there is no desktop to show a box on.
    if (!QApplication::instance()) return PrintException(error);
    MessageBox(DisplayText::OfBytes(error.what()), title_, MB_OK | MB_ICONERROR);
}

}  // namespace torvanel
