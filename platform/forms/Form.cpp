/*
 * Gives a Qt window the behaviour of a form driven by messages. Qt handles each event first, then
 * Translate picks the matching message and Perform passes it to WindowProc, which starts out as
 * WndProc. Changes of size and border meet in Resize, which sets the size limits along with the
 * size, and AnnounceSize reports the outcome as WM_SIZE. The flag painting_ is shared by reference
 * with the background, the canvas and the frame, and is true only during paintEvent.
 */
#include "platform/forms/Form.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/core/ScopedValue.h"
#include "platform/core/Unicode.h"
#include "platform/forms/WindowFrame.h"
#include "platform/forms/Windowing.h"

namespace torvanel {
namespace {

Qt::WindowFlags FlagsFor(TFormBorderStyle style, TBorderIcons icons, bool ownFrame) {
    Qt::WindowFlags flags = Qt::Window;
    if (style == bsDialog) flags = Qt::Dialog;
    if (IsToolWindow(style)) flags = Qt::Tool;
    // The kind of window is settled by now, so a tool window without a desktop frame is still a
    // Qt::Tool.
    if (style == bsNone || ownFrame) return flags | Qt::FramelessWindowHint;

    // CustomizeWindowHint switches off Qt's default decorations, so each button has to be asked
    // for below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, IsFullWindow(style) && icons.Contains(biMinimize));
    flags.setFlag(Qt::WindowMaximizeButtonHint, IsFullWindow(style) && icons.Contains(biMaximize));
    return flags.setFlag(Qt::WindowContextHelpButtonHint, icons.Contains(biHelp));
}

}  // namespace

TForm::TForm(TWinControl* owner)
    : Control(owner),
      WindowProc([this](TMessage& message) { WndProc(message); }),
      background_(
          *this, [this] { return contentsRect(); }, painting_),
      canvas_(
          *this, [this] { return contentsRect(); }, painting_, &background_) {
    setWindowFlags(FlagsFor(borderStyle_, borderIcons_, false));
    // setVisible centres a form that lacks this attribute, so it must be clear until somebody
    // places the form.
    setAttribute(Qt::WA_Moved, false);
    WatchScreen();
}

// Qt would free the components later, when there is no form left for them to take leave of.
TForm::~TForm() {
    // Set before hide, so that Perform keeps the resulting messages from the handlers. The Hide
    // event still ends a modal loop.
    ComponentState.Include(csDestroying);
    hide();
    while (!Components().empty()) delete Components().back();
}

// Makes a new list at each call. The destructor asks again after each delete, and so never meets a
// component that went along with another.
std::vector<TComponent*> TForm::Components() const {
    std::vector<TComponent*> components;
    for (QObject* child : children()) {
        if (auto* component = dynamic_cast<TComponent*>(child)) components.push_back(component);
    }
    return components;
}

DisplayText TForm::Caption() const { return DisplayText::OfBytes(windowTitle().toStdString()); }

void TForm::SetCaption(const DisplayText& caption) { setWindowTitle(ToQString(caption)); }

TIcon TForm::Icon() const {
    // windowIcon falls back on the application's icon, so the attribute tells whether the form has
    // one of its own.
    return testAttribute(Qt::WA_SetWindowIcon) ? TIcon(windowIcon()) : TIcon();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    ApplyBorder();
    SetWindowPos(*this, SWP_FRAMECHANGED);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyBorder();
    SetWindowPos(*this, SWP_FRAMECHANGED);
}

TWindowState TForm::WindowState() const {
    // Tested first, because a form that was minimised while maximised is in both states.
    if (isMinimized()) return wsMinimized;
    return isMaximized() ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    switch (state) {
        case wsNormal: return setWindowState(Qt::WindowNoState);
        // Adds to the present state, so that a maximised form comes back maximised.
        case wsMinimized: return setWindowState(windowState() | Qt::WindowMinimized);
        case wsMaximized: return setWindowState(Qt::WindowMaximized);
    }
}

void TForm::SetClientSize(int width, int height) {
    Resize({width, height});
    // Reports the size before the caller goes on. The deferred call that a Resize event leaves
    // behind then finds nothing new.
    AnnounceSize();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    move(left, top);
    // Here the size includes the margins, which Resize adds again: 400 by 300 with margins of 4 on
    // each side makes a client area of 392 by 292.
    Resize(QSize(width, height).shrunkBy(contentsMargins()));
    AnnounceSize();
}

void TForm::Repaint() {
    background_.Erase();
    canvas_.Erase();
    // Within a paint, repaint would enter paintEvent a second time.
    if (!painting_) repaint();
}

void TForm::Show() {
    show();
    AnnounceSize();
}

void TForm::ShowModal() {
    if (modalLoop_) return;
    const Alive alive(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    // Waits until the form is hidden or freed; Translate quits the loop at the Hide event.
    loop.exec();
    if (!alive) return;
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

std::intptr_t TForm::Perform(unsigned message, std::uintptr_t wParam) {
    TMessage record{message, wParam};
    // The class that derives from this one, whose handlers would run, is gone by then.
    if (!ComponentState.Contains(csDestroying)) Fire(WindowProc, record);
    // The record is local, so this holds even when a handler has freed the form. Fire has
    // displayed any std::exception, and the caller gets Result all the same.
    return record.Result;
}

void TForm::SetOwnFrame(bool own) {
    // Asking again for a frame that is there keeps it, with its buttons.
    if (own == (frame_ != nullptr)) return;
    frame_ = own ? std::make_unique<WindowFrame>(*this, painting_) : nullptr;
    if (!ComponentState.Contains(csDestroying)) ApplyBorder();
}

void TForm::SetCaptionButtons(std::vector<CaptionButton> buttons) {
    if (frame_) frame_->SetButtons(std::move(buttons));
}

void TForm::setVisible(bool visible) {
    if (visible) {
        // Moving sets WA_Moved, so later shows keep the place. With the screen's centre at (960,
        // 520), a form of 400 by 300 has its own at (199, 149) and goes to (761, 371).
        if (!testAttribute(Qt::WA_Moved))
            move(screen()->availableGeometry().center() - rect().center());
        for (TComponent* component : Components()) {
            // Loaded clears csLoading, so a component is not loaded again at the next show. Each
            // call is guarded by itself, and one that raises does not hold up the others or the
            // form.
            if (component->ComponentState.Contains(csLoading))
                Guarded([&] { component->Loaded(); });
        }
        BecomeActiveMDIChild();
    }
    QWidget::setVisible(visible);
}

bool TForm::event(QEvent* event) {
    // A deferred call may free the form.
    const Alive alive(this);
    // Qt goes first, so that the handlers find the form in its new state. They have no influence
    // on the result.
    const bool handled = QWidget::event(event);
    if (alive) Translate(*event);
    return handled;
}

void TForm::paintEvent(QPaintEvent*) {
    // Keeps drawing in the WM_PAINT handlers from asking for another paint, which would never end.
    const ScopedValue<bool> painting(painting_, true);
    Perform(WM_PAINT);
    // The handlers have drawn by now, and the canvas must come second to lie above the background.
    background_.Present();
    canvas_.Present();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys arrive here once a focused control has left them unaccepted. Only a modal form closes
    // on the cancel key.
    if (modalLoop_ && event->matches(QKeySequence::Cancel)) return Close();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) return button->click();
        }
    }
    QWidget::keyPressEvent(event);
}

QSize TForm::SmallestSize() const {
    // Without a layout the hint is -1 by -1, which the 0 by 0 lifts to a valid size.
    return minimumSizeHint().expandedTo(frame_ ? frame_->SmallestSize() : QSize(0, 0));
}

void TForm::Resize(QSize client) {
    const QSize whole = client.grownBy(contentsMargins()).expandedTo(SmallestSize());
    restoring_.reset();
    // A fixed size is how the desktop is told to offer no resizing, but it rules out maximising
    // too.
    const bool mayGrow =
        IsSizeable(borderStyle_) || borderStyle_ == bsNone ||
        (frame_ && IsFullWindow(borderStyle_) && borderIcons_.Contains(biMaximize));
    if (!mayGrow) return setFixedSize(whole);

    // Lifts the limits that an earlier setFixedSize may have left.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(SmallestSize());
    if (isMaximized()) {
        // A maximised form keeps its present size, and the wish waits for AnnounceSize. If Qt
        // remembers 800 by 600 and a client area of 500 by 400 is wanted, it is applied once the
        // form is back at 800 by 600.
        restoring_ = {normalGeometry().size(), client};
    } else {
        resize(whole);
    }
}

// Never from within Qt's resizing, which would not survive a handler that frees the form. For the
// same reason this is the last thing that its callers do.
void TForm::AnnounceSize() {
    if (restoring_ && !isMaximized() && size() == restoring_->remembered) {
        Resize(restoring_->client);
    }
    // While the form is hidden, announcedSize_ stays as it was, so Show can still report a size
    // that was set earlier.
    if (isVisible() && Change(announcedSize_, ClientSize())) Perform(WM_SIZE);
}

// The form's own procedure.
void TForm::WndProc(TMessage& message) {
    // OnResize may free the form. The tests below look at the message, which belongs to the
    // caller, before any member, so nothing of the form is touched after this.
    if (message.Msg == WM_SIZE) Fire(OnResize, this);
    if (message.Msg == WM_PAINT) background_.Erase();
    if (message.Msg == WM_NCPAINT && frame_) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): a message has no other place for a pointer.
        const auto* region = reinterpret_cast<const TRegion*>(message.WParam);
        // A parameter up to kWholeFrame is no address and means the whole frame, for which
        // PaintBorder gets null.
        frame_->PaintBorder(message.WParam > kWholeFrame ? region : nullptr);
    }
}

void TForm::Translate(const QEvent& event) {
    switch (event.type()) {
        case QEvent::Resize:
            if (frame_) frame_->Fit();
            // Having the form as context, the call is dropped if the form is freed first. After
            // several resizes in a row, the first call reports the latest size and the others find
            // no change.
            QTimer::singleShot(0, this, &TForm::AnnounceSize);
            break;
        // Qt leaves the smallest size to a layout only as long as nobody else has set one.
        case QEvent::LayoutRequest:
            // A fixed form has equal limits, and a new minimum would make it resizable.
            if (layout() != nullptr && minimumSize() != maximumSize())
                setMinimumSize(SmallestSize());
            break;
        case QEvent::WindowTitleChange: Perform(WM_SETTEXT); break;
        case QEvent::PaletteChange: Perform(WM_SYSCOLORCHANGE); break;
        case QEvent::ScreenChangeInternal:
            WatchScreen();
            Perform(WM_DISPLAYCHANGE);
            break;
        case QEvent::WindowIconChange:
        case QEvent::WindowStateChange: Perform(WM_NCPAINT, kWholeFrame); break;
        case QEvent::WindowActivate:
            BecomeActiveMDIChild();
            Perform(WM_NCACTIVATE, 1);
            break;
        case QEvent::WindowDeactivate: Perform(WM_NCACTIVATE, 0); break;
        // The desktop's own showing and hiding, as for minimising, is spontaneous and does not
        // count.
        case QEvent::Show:
            if (!event.spontaneous()) Perform(WM_SHOWWINDOW, 1);
            Perform(WM_NCPAINT, kWholeFrame);
            break;
        case QEvent::Hide:
            if (event.spontaneous()) break;
            Perform(WM_SHOWWINDOW, 0);
            // Comes after the message, so its handlers run before ShowModal returns.
            if (modalLoop_) modalLoop_->quit();
            break;
        case QEvent::Close:
            // MainForm gives null without an application, so a match proves that Application is
            // set.
            if (this == MainForm()) Application->Terminate();
            break;
        // A new control would otherwise lie above the frame.
        case QEvent::ChildPolished:
            if (frame_) frame_->raise();
            break;
        default: break;
    }
}

void TForm::ApplyBorder() {
    const Qt::WindowFlags flags = FlagsFor(borderStyle_, borderIcons_, frame_ != nullptr);
    // setWindowFlags would hide a form that shows, which a tray icon takes for the user's wish.
    overrideWindowFlags(flags);
    // The override changes only the widget's own record. A native window, once there is one, must
    // be told separately.
    if (windowHandle()) windowHandle()->setFlags(flags);

    // Measured before the margins change, so that the client area keeps its size: 400 by 300 grows
    // to 408 by 308 when a frame brings margins of 4.
    QSize client =
        isMaximized() ? normalGeometry().size().shrunkBy(contentsMargins()) : ClientSize();
    // A size still waiting for the end of maximising takes precedence. It is read here because
    // Resize clears it.
    if (isMaximized() && restoring_) client = restoring_->client;
    MoveClientArea(frame_ ? frame_->Margins() : QMargins());
    Resize(client);
    if (frame_) frame_->Fit();
}

// A layout keeps to the margins by itself. Controls that were placed by hand have to be moved.
void TForm::MoveClientArea(const QMargins& margins) {
    // Taken from the old margins, which is why the new ones are set last. Going from none to 4 at
    // the left and 23 at the top moves a button from (10, 10) to (14, 33).
    const QPoint shift = QPoint(margins.left(), margins.top()) - contentsRect().topLeft();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window has its place on the desktop, and not in this form.
        if (!control->isWindow()) control->move(control->pos() + shift);
    }
    setContentsMargins(margins);
}

void TForm::WatchScreen() {
    // Otherwise the screen that the form has left would go on causing WM_DISPLAYCHANGE.
    disconnect(screenWatch_);
    screenWatch_ =
        connect(screen(), &QScreen::geometryChanged, this, [this] { Perform(WM_DISPLAYCHANGE); });
}

void TForm::BecomeActiveMDIChild() {
    // The main form holds the record, which is renewed when a child is about to show and when it
    // is activated.
    if (FormStyle == fsMDIChild && MainForm()) MainForm()->activeMDIChild_ = this;
}

}  // namespace torvanel
