// A row of picture buttons, and the band at the top of a window that carries it.
#pragma once

#include <QToolButton>

#include "platform/controls/Buttons.h"
#include "platform/graphics/Icon.h"

namespace torvanel {

// Flat, with its caption under its picture. Its form resource gives it an "ImageIndex".
class TToolButton : public PushControl<QToolButton> {
public:
    explicit TToolButton(TWinControl* owner = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

class TToolSeparator : public Control<QWidget> {
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TToolBar : public Control<QWidget> {
public:
    using Control::Control;

    // Gives each button the picture that its "ImageIndex" names.
    void SetImages(const TImageList& images);
};

// Spreads its one control over its width, before a shaded background.
class TCoolBar : public Control<QWidget> {
public:
    using Control::Control;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* Band() const;
};

}  // namespace torvanel
