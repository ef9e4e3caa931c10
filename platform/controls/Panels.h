// The controls that hold, divide or label others.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>

#include "platform/controls/Control.h"
#include "platform/core/AnsiString.h"

namespace torvanel {

// A group of controls with a form resource of its own.
using TFrame = Control<QWidget>;

// A form resource gives each of these its looks.
using TPanel = Control<QFrame>;
using TBevel = Control<QFrame>;
using TImage = Control<QLabel>;

class TLabel : public Control<QLabel> {
public:
    explicit TLabel(TWinControl* owner = nullptr) : Control(owner) { KeepReadableWhenDisabled(); }

    AnsiString Caption() const;

    TNotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Holds two controls, with a bar between them that the user can drag.
class TSplitter : public Control<QSplitter> {
public:
    using Control::Control;

    // The first control keeps this width or height, and the second takes the rest.
    void SetFirstSize(int size);

    TColor BarColor = clBtnFace;

protected:
    QSplitterHandle* createHandle() override;
};

class TStatusBar : public Control<QStatusBar> {
public:
    explicit TStatusBar(TWinControl* owner = nullptr);
};

}  // namespace torvanel
