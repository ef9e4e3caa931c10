// The controls that are pressed or ticked.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls/Control.h"

namespace torvanel {

template <class QtButton>
class PushControl : public Control<QtButton> {
public:
    explicit PushControl(TWinControl* owner = nullptr) : Control<QtButton>(owner) {
        QObject::connect(this, &QtButton::clicked, this, [this] { Fire(OnClick, this); });
    }

    TNotifyEvent OnClick;
};

template <class QtButton>
class TickControl : public Control<QtButton> {
public:
    explicit TickControl(TWinControl* owner = nullptr) : Control<QtButton>(owner) {
        QObject::connect(this, &QtButton::toggled, this, [this] { Fire(OnClick, this); });
    }

    bool Checked() const { return this->isChecked(); }
    void SetChecked(bool checked) { this->setChecked(checked); }

    // Fires whenever Checked changes, also when the program changes it.
    TNotifyEvent OnClick;
};

using TButton = PushControl<QPushButton>;
using TCheckBox = TickControl<QCheckBox>;
using TRadioButton = TickControl<QRadioButton>;

}  // namespace torvanel
