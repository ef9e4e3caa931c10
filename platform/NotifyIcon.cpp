#include "platform/NotifyIcon.h"

#include <QSystemTrayIcon>

#include "platform/Unicode.h"

namespace torvanel {
namespace {

constexpr std::pair<QSystemTrayIcon::ActivationReason, unsigned> kClicks[] = {
    {QSystemTrayIcon::Trigger, WM_LBUTTONUP},
    {QSystemTrayIcon::DoubleClick, WM_LBUTTONDBLCLK},
    {QSystemTrayIcon::Context, WM_RBUTTONUP},
};

QSystemTrayIcon* NewIcon(TMessageWindow* window, unsigned callbackMessage) {
    auto* icon = new QSystemTrayIcon(window);
    const auto report = [window, callbackMessage](QSystemTrayIcon::ActivationReason reason) {
        for (const auto& [click, mouseMessage] : kClicks) {
            TMessage message{callbackMessage, 0, mouseMessage};
            if (click == reason) Fire(window->WindowProc, message);
        }
    };
    // Queued, because a handler may remove the icon, which Qt does not survive in mid-click.
    QObject::connect(icon, &QSystemTrayIcon::activated, window, report, Qt::QueuedConnection);
    return icon;
}

bool Notify(TNotifyAction action, const NOTIFYICONDATAA& data) {
    auto* icon = data.hWnd->findChild<QSystemTrayIcon*>();
    if (!icon && action != NIM_ADD) return false;
    if (!icon) icon = NewIcon(data.hWnd, data.uCallbackMessage);

    if (action == NIM_DELETE) {
        icon->hide();
    } else {
        icon->setIcon(data.hIcon.Handle());
        icon->setToolTip(ToQString(data.szTip.data()));
        if (action == NIM_ADD) icon->show();
    }
    return QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace

decltype(Shell_NotifyIconA) Shell_NotifyIconA(Notify);

}  // namespace torvanel
