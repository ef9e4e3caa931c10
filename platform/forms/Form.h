// A window, whose events pass through a window procedure that a component can replace.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QPointer>

#include "platform/controls/Control.h"
#include "platform/core/Component.h"
#include "platform/core/DisplayText.h"
#include "platform/forms/Application.h"
#include "platform/forms/Border.h"
#include "platform/forms/Messages.h"
#include "platform/forms/WidgetCanvas.h"
#include "platform/graphics/Icon.h"

class QEventLoop;

namespace torvanel {

class WindowFrame;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild };

// It first shows in the middle of the screen, unless it has been given a place. That is also when
// its components are told that they are Loaded.
class TForm : public Control<QWidget>, public WithComponentState {
public:
    explicit TForm(TWinControl* owner = nullptr);
    ~TForm() override;

    // The non-visual components that it owns.
    std::vector<TComponent*> Components() const;

    DisplayText Caption() const;
    void SetCaption(const DisplayText& caption);
    // Empty unless the form has an icon of its own.
    TIcon Icon() const;
    void SetIcon(const TIcon& icon) { setWindowIcon(icon.Handle()); }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    // An MDI child is a window of its own here. The main form knows the one that was active last.
    TFormStyle FormStyle = fsNormal;
    TForm* ActiveMDIChild() const { return activeMDIChild_.data(); }

    int ClientWidth() const { return ClientSize().width(); }
    int ClientHeight() const { return ClientSize().height(); }
    // A maximised form takes the size when it is restored. None becomes too small for its frame.
    void SetClientSize(int width, int height);
    void SetBounds(int left, int top, int width, int height) override;

    // The client area. What is drawn there stays until Repaint, except that what one WM_PAINT has
    // drawn the next draws afresh. Reading it gives what a person sees, controls included.
    TCanvas* Canvas() { return painting_ ? &background_ : &canvas_; }
    // The part of the canvas that WM_PAINT draws, and that lies beneath the rest.
    TCanvas* Background() { return &background_; }
    // Wipes the canvas and paints the form anew.
    void Repaint();
    void Refresh() { Repaint(); }

    void Show();
    // Keeps the user from the other windows, and returns when this one is closed.
    void ShowModal();
    // Hides the form. Closing the main form ends the application.
    void Close() { close(); }

    // The client area has a new size. The handler may free the form or its components.
    TNotifyEvent OnResize;

    TWndMethod WindowProc;
    // Hands a message to WindowProc and returns its Result.
    std::intptr_t Perform(unsigned message, std::uintptr_t wParam = 0);

    // The desktop lets nobody paint on its frame. A form that is to have a painted caption takes a
    // frame of its own in place of it, around a client area of the same size. SetWindowPos then
    // has it painted.
    void SetOwnFrame(bool own);
    // Tells the form's own frame where the buttons have been painted.
    void SetCaptionButtons(std::vector<CaptionButton> buttons);

    // For use inside the layer. Null while the desktop draws the frame.
    WindowFrame* OwnFrame() const { return frame_.get(); }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The size that the desktop remembers for a maximised form, and the one that it is to have.
    struct Restoring {
        QSize remembered, client;
    };

    QSize ClientSize() const { return contentsRect().size().expandedTo({0, 0}); }
    QSize SmallestSize() const;
    void Resize(QSize client);
    void AnnounceSize();
    void WndProc(TMessage& message);
    void Translate(const QEvent& event);
    void ApplyBorder();
    void MoveClientArea(const QMargins& margins);
    void WatchScreen();
    void BecomeActiveMDIChild();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = kStandardBorderIcons;
    QPointer<TForm> activeMDIChild_;
    bool painting_ = false;
    WidgetCanvas background_;
    WidgetCanvas canvas_;
    // The client size that the last WM_SIZE stood for.
    QSize announcedSize_;
    std::optional<Restoring> restoring_;
    std::unique_ptr<WindowFrame> frame_;
    QMetaObject::Connection screenWatch_;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace torvanel
