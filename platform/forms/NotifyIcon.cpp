#include "platform/forms/NotifyIcon.h"

#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

// Some desktops tell of a click when it is over. On others the icon is a window of ours, and Qt
// tells of it as the button goes down; that click is held back until the button comes up.
class AreaIcon : public QSystemTrayIcon {
public:
    AreaIcon(TMessageWindow& window, unsigned callbackMessage)
        : QSystemTrayIcon(&window), window_(window), callbackMessage_(callbackMessage) {
        QCoreApplication::instance()->installEventFilter(this);
        connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
            if (reason == DoubleClick) Report(WM_LBUTTONDBLCLK);
            if (reason == Trigger) ReportOnRelease(WM_LBUTTONUP);
            if (reason == Context) ReportOnRelease(WM_RBUTTONUP);
        });
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            inPress_ = true;
            QTimer::singleShot(0, this, [this] { inPress_ = false; });
        } else if (event->type() == QEvent::MouseButtonRelease && held_) {
            Report(*std::exchange(held_, std::nullopt));
        }
        return false;
    }

    void ReportOnRelease(unsigned mouseMessage) {
        if (!inPress_) return Report(mouseMessage);
        held_ = mouseMessage;
    }

    // Later, because a handler may remove the icon, which Qt does not survive in mid-click.
    void Report(unsigned mouseMessage) {
        QTimer::singleShot(0, this, [this, mouseMessage] {
            TMessage message{callbackMessage_, 0, mouseMessage};
            Fire(window_.WindowProc, message);
        });
    }

    TMessageWindow& window_;
    unsigned callbackMessage_;
    bool inPress_ = false;
    std::optional<unsigned> held_;
};

bool Notify(TNotifyAction action, const NOTIFYICONDATAA& data) {
    auto* icon = data.hWnd->findChild<QSystemTrayIcon*>();
    if (!icon && action != NIM_ADD) return false;
    if (!icon) icon = new AreaIcon(*data.hWnd, data.uCallbackMessage);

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
