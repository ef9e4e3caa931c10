#include "components/decoration/TrayIcon.h"

#include <algorithm>
#include <functional>

#include "components/EnhancedForm.h"
#include "platform/forms/Windowing.h"

namespace torvanel {

TEFTrayIcon::TEFTrayIcon(TEnhancedForm* host)
    : TEFBase(host),
      window_("TEFTrayIcon", std::bind_front(&TEFTrayIcon::TrayWndProc, this)),
      timer_(host) {
    timer_.OnTimer = std::bind_front(&TEFTrayIcon::AnimationTimer, this);
}

// A list that belongs to the same form may be gone already.
TEFTrayIcon::~TEFTrayIcon() {
    iconList_ = nullptr;
    RemoveIcon();
}

void TEFTrayIcon::SetEnabled(bool enabled) {
    if (Change(enabled_, enabled)) Update();
}

void TEFTrayIcon::SetTest(bool test) {
    if (Change(test_, test)) Update();
}

void TEFTrayIcon::SetHint(const AnsiString& hint) {
    if (Change(hint_, hint)) Update();
}

void TEFTrayIcon::SetIconType(TTrayIconIconType type) {
    if (!Change(iconType_, type)) return;
    UpdateAnimation();
    Update();
}

void TEFTrayIcon::SetIcon(const TIcon* icon) {
    icon_ = icon ? *icon : TIcon();
    Update();
}

void TEFTrayIcon::SetIconList(TImageList* list) {
    iconList_ = list;
    UpdateAnimation();
    Update();
}

void TEFTrayIcon::SetIconListIndex(int index) {
    if (index < kAllImagesInTurn || !Change(iconListIndex_, index)) return;
    UpdateAnimation();
    Update();
}

void TEFTrayIcon::Update() {
    if (!CanShow()) {
        RemoveIcon();
    } else if (!shown_) {
        AddIcon();
    } else {
        hasArea_ = Shell_NotifyIconA(NIM_MODIFY, FillIconData());
    }
}

void TEFTrayIcon::Loaded() {
    if (!CanShow()) return;
    if (Host().Form().WindowState() == wsMinimized) HideApplication();
    UpdateAnimation();
    Update();
}

void TEFTrayIcon::WMShowWindow(TMessage& message) {
    if (!CanShow() || message.WParam != 0) return;
    HideApplication();
    message.Result = 0;
}

bool TEFTrayIcon::CanShow() const {
    const bool hasPicture = iconType_ == itSingle ? !icon_.Empty() : HasImages();
    return Host().Enabled() && (Host().Designing() ? test_ : enabled_) && hasPicture;
}

NOTIFYICONDATAA TEFTrayIcon::FillIconData() {
    const bool fromList = iconType_ == itList && HasImages();
    NOTIFYICONDATAA data{&window_, WM_TRAYICONCALLBACK,
                         fromList ? iconList_->GetIcon(std::max(frame_, 0)) : icon_};
    hint_.View().copy(data.szTip.data(), data.szTip.size() - 1);
    return data;
}

void TEFTrayIcon::AddIcon() {
    hasArea_ = Shell_NotifyIconA(NIM_ADD, FillIconData());
    shown_ = true;
}

void TEFTrayIcon::RemoveIcon() {
    Shell_NotifyIconA(NIM_DELETE, FillIconData());
    shown_ = false;
}

void TEFTrayIcon::UpdateAnimation() {
    if (!iconList_ || iconListIndex_ >= iconList_->Count()) iconListIndex_ = kAllImagesInTurn;
    timer_.SetEnabled(iconList_ != nullptr && iconType_ == itList &&
                      iconListIndex_ == kAllImagesInTurn);
    frame_ = iconListIndex_;
}

void TEFTrayIcon::AnimationTimer(TObject*) {
    if (++frame_ >= iconList_->Count()) frame_ = 0;
    Update();
}

// The task bar's entry belongs to the form here, so the application has no second window to hide.
void TEFTrayIcon::HideApplication() {
    if (Host().Designing()) return;
    // Ask the desktop anew: its notification area may have come or gone.
    Update();
    if (hasArea_) {
        ShowWindowAsync(Host().Form(), SW_HIDE);
    } else {
        KeepWithinReachAsync(Host().Form());
    }
}

void TEFTrayIcon::RestoreApplication() {
    if (!Host().Designing()) ShowWindowAsync(Host().Form(), SW_SHOW);
}

void TEFTrayIcon::TrayWndProc(TMessage& message) {
    if (message.Msg != WM_TRAYICONCALLBACK) return;
    switch (message.LParam) {
        case WM_LBUTTONUP:
            if (OpenAppOn == ooClick) RestoreApplication();
            Fire(OnClick, this);
            break;
        case WM_LBUTTONDBLCLK:
            if (OpenAppOn == ooDblClick) RestoreApplication();
            Fire(OnDblClick, this);
            break;
        case WM_RBUTTONUP: RightClick(); break;
        default: break;
    }
}

void TEFTrayIcon::RightClick() {
    const TPoint cursor = GetCursorPos();
    if (PopupMenu) {
        PopupMenu->Popup(cursor.X, cursor.Y);
    } else {
        Fire(OnMouseUp, this, mbRight, TShiftState(), cursor.X, cursor.Y);
    }
}

}  // namespace torvanel
