// An icon in the notification area, still or animated, by which a hidden form is brought back.
#pragma once

#include <cstdint>

#include "components/decoration/Base.h"
#include "platform/controls/Keys.h"
#include "platform/controls/Menus.h"
#include "platform/core/AnsiString.h"
#include "platform/core/Timer.h"
#include "platform/forms/NotifyIcon.h"
#include "platform/graphics/Icon.h"

namespace torvanel {

enum TTrayIconIconType : std::uint8_t { itSingle, itList };
enum TTrayIconOpenAppOn : std::uint8_t { ooClick, ooDblClick, ooNone };

inline constexpr unsigned WM_TRAYICONCALLBACK = WM_USER + 111;

// A new value of any property shows at once.
class TEFTrayIcon : public TEFBase {
public:
    static constexpr int kAllImagesInTurn = -1;

    explicit TEFTrayIcon(TEnhancedForm* host);
    ~TEFTrayIcon() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Takes the place of Enabled in a form designer.
    bool Test() const { return test_; }
    void SetTest(bool test);
    // The tip shows its first 63 characters.
    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint);

    // Whether Icon shows, or an image of IconList.
    TTrayIconIconType IconType() const { return iconType_; }
    void SetIconType(TTrayIconIconType type);
    const TIcon* Icon() const { return &icon_; }
    void SetIcon(const TIcon* icon);
    // The list stays the caller's, and must be unassigned before it is freed.
    TImageList* IconList() const { return iconList_; }
    void SetIconList(TImageList* list);
    // An index beyond the list becomes kAllImagesInTurn. One below that is ignored.
    int IconListIndex() const { return iconListIndex_; }
    void SetIconListIndex(int index);
    // The milliseconds between two images.
    unsigned IconInterval() const { return timer_.Interval(); }
    void SetIconInterval(unsigned interval) { timer_.SetInterval(interval); }

    TTrayIconOpenAppOn OpenAppOn = ooDblClick;
    // For the right button. It stays the caller's, and must be unassigned before it is freed.
    TPopupMenu* PopupMenu = nullptr;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    // For the right button, when there is no PopupMenu. The place is in screen coordinates.
    TMouseEvent OnMouseUp;
    // These two never fire.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;

    // What the host calls.
    void Update() override;
    void Loaded();
    void WMShowWindow(TMessage& message);

private:
    bool HasImages() const { return iconList_ != nullptr && iconList_->Count() > 0; }
    bool CanShow() const;
    NOTIFYICONDATAA FillIconData();
    void AddIcon();
    void RemoveIcon();
    void UpdateAnimation();
    void AnimationTimer(TObject* sender);
    void HideApplication();
    void RestoreApplication();
    void TrayWndProc(TMessage& message);
    void RightClick();

    bool enabled_ = true;
    bool test_ = false;
    AnsiString hint_;
    TTrayIconIconType iconType_ = itSingle;
    TIcon icon_;
    TImageList* iconList_ = nullptr;
    int iconListIndex_ = kAllImagesInTurn;

    TMessageWindow window_;
    TTimer timer_;
    // Whether the icon was last added or removed, whatever the desktop answered.
    bool shown_ = false;
    // What the desktop last answered. Without a notification area no form hides behind its icon.
    bool hasArea_ = false;
    // The image of the list that is in use. An animation starts one before the first.
    int frame_ = 0;
};

}  // namespace torvanel
