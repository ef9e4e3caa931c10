// The application object: the connection to the desktop, the message loop and the exception box.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/AnsiString.h"
#include "platform/MessageBox.h"

class QApplication;

namespace torvanel {

// A program makes one, in main. `Application` points to it for as long as it lives.
class TApplication {
public:
    TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Connects to the desktop. It comes before anything that shows.
    void Initialize();

    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title);

    // Handles the messages that are pending, without waiting for more.
    void ProcessMessages();

    void ShowException(const std::exception& error) const;

private:
    // Qt keeps references to these. It is not given the real command line, from which it would
    // take options of its own.
    std::string programName_;
    int argumentCount_ = 1;
    char* arguments_[2] = {};

    std::unique_ptr<QApplication> qt_;
    AnsiString title_;
};

extern TApplication* Application;

}  // namespace torvanel
