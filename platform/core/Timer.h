// Fires an event again and again, from the message loop.
#pragma once

#include <algorithm>
#include <climits>

#include <QTimer>

#include "platform/core/Component.h"

namespace torvanel {

// It starts disabled.
class TTimer : public TComponent {
public:
    explicit TTimer(TOwner* owner) : TComponent(owner) {
        timer_.callOnTimeout(this, [this] { Fire(OnTimer, this); });
    }

    void SetEnabled(bool enabled) {
        if (Change(enabled_, enabled)) Restart();
    }

    // In milliseconds. With 0 it never fires.
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned interval) {
        if (Change(interval_, interval)) Restart();
    }

    TNotifyEvent OnTimer;

private:
    void Restart() {
        timer_.stop();
        if (enabled_ && interval_ != 0)
            timer_.start(static_cast<int>(std::min<unsigned>(interval_, INT_MAX)));
    }

    QTimer timer_;
    bool enabled_ = false;
    unsigned interval_ = 1000;
};

}  // namespace torvanel
