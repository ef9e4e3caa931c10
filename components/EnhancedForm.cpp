/*
 * Hooks the window procedure of a form and lets a title bar, a tray icon and a wallpaper act
 * before or after the form's own handling of a message. The constructor checks the owner, builds
 * the three parts and only then swaps in WindowProc, which needs them. The destructor goes the
 * other way: it puts the saved procedure back before it frees the parts.
 */
#include "components/EnhancedForm.h"

#include <functional>

#include "components/Palette.h"
#include "platform/core/Exception.h"
#include "platform/forms/Windowing.h"

namespace torvanel {
namespace {

// Runs in the initializer list, because the reference form_ must be bound there. A null owner
// fails the cast too and raises the same exception.
TForm& AsForm(TOwner* owner) {
    if (auto* form = dynamic_cast<TForm*>(owner)) return *form;
    throw Exception("The owner of a TEnhancedForm component must be a form...");
}

}  // namespace

TEnhancedForm::TEnhancedForm(TOwner* owner) : TComponent(owner), form_(AsForm(owner)) {
    for (const TComponent* component : form_.Components()) {
        if (component != this && dynamic_cast<const TEnhancedForm*>(component)) {
            throw Exception("Only one instance of TEnhancedForm per form is allowed...");
        }
    }
    titleBar_ = std::make_unique<TEFTitleBar>(this);
    trayIcon_ = std::make_unique<TEFTrayIcon>(this);
    wallPaper_ = std::make_unique<TEFWallPaper>(this);
    formProc_ = std::exchange(form_.WindowProc, std::bind_front(&TEnhancedForm::WindowProc, this));
    // Only now can the caption be drawn, in a form designer as anywhere else.
    TEnhancedForm::Paint();
}

TEnhancedForm::~TEnhancedForm() {
    // First of all, so that messages sent during the rest of the teardown no longer reach parts
    // that are gone.
    form_.WindowProc = formProc_;
    titleBar_.reset();
    trayIcon_.reset();
    wallPaper_.reset();
    form_.SetOwnFrame(false);
    form_.Repaint();
}

void TEnhancedForm::SetEnabled(bool enabled) {
    if (Change(enabled_, enabled)) Paint();
}

void TEnhancedForm::Paint() {
    // formProc_ is tested first: it is empty until the constructor has finished the parts, and so
    // keeps a null titleBar_ from being used.
    form_.SetOwnFrame(formProc_ && enabled_ && titleBar_->Enabled());
    // Windows recalculates the frame only when told that it changed, even if the size stays the
    // same.
    SetWindowPos(form_, SWP_FRAMECHANGED);
}

void TEnhancedForm::Loaded() {
    TComponent::Loaded();
    trayIcon_->Loaded();
}

void TEnhancedForm::WindowProc(TMessage& message) {
    if (!enabled_) return Call(formProc_, message);

    // The title bar calls the form's procedure itself, with the caption left out.
    const bool passedOnByTitleBar = message.Msg == WM_NCPAINT && titleBar_->Enabled();
    // A handler may destroy this component while the message is under way, so members are touched
    // afterwards only if it still lives.
    const Alive alive(this);
    BeforeOrigWindowProc(message);
    if (!passedOnByTitleBar) Call(formProc_, message);
    if (alive) AfterOrigWindowProc(message);
}

void TEnhancedForm::BeforeOrigWindowProc(TMessage& message) {
    switch (message.Msg) {
        case WM_SYSCOLORCHANGE:
        case WM_DISPLAYCHANGE: titleBar_->SystemSettingsChanged(); break;
        case WM_NCPAINT: titleBar_->WMNCPaint(message, formProc_); break;
        default: break;
    }
}

void TEnhancedForm::AfterOrigWindowProc(TMessage& message) {
    switch (message.Msg) {
        case WM_SIZE:
        case WM_PAINT:
            titleBar_->Redraw();
            wallPaper_->Update();
            break;
        case WM_SETTEXT:
            // By now the form has taken the new text, so the caption is painted with it.
            if (titleBar_->Enabled()) Paint();
            break;
        case WM_SHOWWINDOW: trayIcon_->WMShowWindow(message); break;
        case WM_NCACTIVATE: titleBar_->WMNCActivate(message, formProc_); break;
        default: break;
    }
}

void Enhancedform::Register() { RegisterComponents<TEnhancedForm>(kPalettePage); }

}  // namespace torvanel
