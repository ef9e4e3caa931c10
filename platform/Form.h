// A window.
#pragma once

#include "platform/Control.h"
#include "platform/form/WidgetCanvas.h"

class QEventLoop;

namespace torvanel {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// It first shows in the middle of the screen, unless it has been given a place.
class TForm : public Control<QWidget> {
public:
    explicit TForm(TWinControl* owner = nullptr);

    void SetBorderStyle(TFormBorderStyle style);

    // The client area. Reading it gives what a person sees there, controls included.
    TCanvas* Canvas() { return &canvas_; }

    void Show() { show(); }
    // Keeps the user from the other windows, and returns when this one is closed.
    void ShowModal();
    // Hides the form. Closing the main form ends the application.
    void Close() { close(); }

    TNotifyEvent OnResize;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool painting_ = false;
    WidgetCanvas canvas_{*this, [this] { return contentsRect(); }, painting_};
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace torvanel
