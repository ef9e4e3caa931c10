#include "platform/Application.h"

#include <cerrno>
#include <csignal>

#include <QApplication>

#include "platform/Unicode.h"

namespace torvanel {

TApplication* Application = nullptr;

TApplication::TApplication() : programName_(program_invocation_name) {
    arguments_[0] = programName_.data();
    // A write beyond the user's file size limit must fail like any other, so that it can be undone.
    std::signal(SIGXFSZ, SIG_IGN);
    Application = this;
}

TApplication::~TApplication() { Application = nullptr; }

void TApplication::Initialize() {
    if (qt_) return;
    qt_ = std::make_unique<QApplication>(argumentCount_, arguments_);
}

void TApplication::SetTitle(const AnsiString& title) {
    title_ = title;
    QApplication::setApplicationName(ToQString(title));
}

void TApplication::ProcessMessages() { qt_->processEvents(); }

void TApplication::ShowException(const std::exception& error) const {
    MessageBoxA(DisplayText::OfBytes(error.what()), title_, MB_OK | MB_ICONERROR);
}

}  // namespace torvanel
