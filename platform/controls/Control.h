// What all controls have in common: a place, a size, a colour, and whether they take input.
#pragma once

#include <QWidget>

#include "platform/core/Object.h"
#include "platform/core/Set.h"
#include "platform/graphics/Color.h"

namespace torvanel {

// A form or a control as the owner of another control, which it shows and frees.
using TWinControl = QWidget;

// What a form designer may assume of a control.
enum TControlFlag { csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks };
using TControlStyle = Set<TControlFlag>;

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    // Places count from the corner of the owner's client area.
    int Left() const { return Position().x(); }
    int Top() const { return Position().y(); }
    int Width() const { return widget_.width(); }
    int Height() const { return widget_.height(); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Enabled() const { return widget_.isEnabled(); }
    void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }

    // The colour of the background.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Does nothing for a control that is hidden or disabled.
    void SetFocus();

    TControlStyle ControlStyle;

protected:
    TControl(QWidget& widget, TColor color);

    // For a control whose text counts even while it takes no input.
    void KeepReadableWhenDisabled();

private:
    QPoint Origin() const;
    QPoint Position() const { return widget_.pos() - Origin(); }

    QWidget& widget_;
    TColor color_;
};

// Makes a control of a Qt widget.
template <class Widget>
class Control : public Widget, public TControl {
public:
    explicit Control(TWinControl* owner = nullptr, TColor color = clBtnFace)
        : Widget(owner), TControl(static_cast<Widget&>(*this), color) {}
};

}  // namespace torvanel
