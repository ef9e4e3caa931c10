// An icon in the desktop's notification area, and the hidden window that hears of clicks on it.
#pragma once

#include <array>

#include "platform/core/Object.h"
#include "platform/core/Seam.h"
#include "platform/forms/Messages.h"
#include "platform/graphics/Icon.h"

namespace torvanel {

// A window that never shows and only receives messages. Its icon goes with it.
class TMessageWindow : public TObject {
public:
    TMessageWindow(const char* className, TWndMethod procedure) : WindowProc(std::move(procedure)) {
        setObjectName(className);
    }

    const TWndMethod WindowProc;
};

struct NOTIFYICONDATAA {
    TMessageWindow* hWnd = nullptr;
    // A click arrives as this message, with WM_LBUTTONUP, WM_LBUTTONDBLCLK or WM_RBUTTONUP in
    // LParam.
    unsigned uCallbackMessage = 0;
    TIcon hIcon;
    std::array<char, 64> szTip{};
};

enum TNotifyAction { NIM_ADD, NIM_MODIFY, NIM_DELETE };

// False while the desktop has no notification area. The icon appears when one comes.
extern Seam<bool(TNotifyAction action, const NOTIFYICONDATAA& data)> Shell_NotifyIconA;

}  // namespace torvanel
