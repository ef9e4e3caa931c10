// The application object: the connection to the desktop, the forms, the message loop and the
// exception box.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/DisplayText.h"
#include "platform/core/Object.h"
#include "platform/forms/MessageBox.h"

class QEventLoop;

namespace torvanel {

class TForm;
class TIcon;

// A program makes one, in main. `Application` points to the newest one alive, so that a test can
// have an application of its own.
class TApplication {
public:
    TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Connects to the desktop. It comes before anything that shows.
    void Initialize();

    void SetTitle(const AnsiString& title);
    TIcon Icon() const;
    void SetIcon(const TIcon& icon);

    // The application owns the new form, unless the program frees it early. The first one is the
    // main form, and the application ends with it.
    template <class Form>
    void CreateForm(Form*& reference) {
        reference = new Form();
        Adopt(reference);
    }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

    // Shows the main form and handles messages until Terminate.
    void Run();
    // Run returns once the handler at work has ended. Until then message boxes still show.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Handles the messages that are pending, without waiting for more.
    void ProcessMessages();

    TAnswer MessageBox(const DisplayText& text, const DisplayText& caption, unsigned flags) const;
    void ShowException(const std::exception& error) const;

private:
    struct Desktop;

    void Adopt(TForm* form);

    TApplication* outer_;
    ExceptionDisplay outerDisplay_;
    std::unique_ptr<Desktop> desktop_;
    // Null in the place of one that has been freed.
    std::vector<TForm*> forms_;
    AnsiString title_;
    QEventLoop* loop_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;

// Null in a program without an application, too.
inline TForm* MainForm() { return Application ? Application->MainForm() : nullptr; }

// For a component that takes long. A program without an application has no messages to handle.
inline void PumpMessages() {
    if (Application) Application->ProcessMessages();
}

}  // namespace torvanel
