#include "platform/Form.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace torvanel {

TForm::TForm(TWinControl* owner) : Control(owner) { setWindowFlag(Qt::Window); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (style != bsDialog) return;
    setWindowFlags(Qt::Dialog);
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

void TForm::ShowModal() {
    if (modalLoop_) return;
    QEventLoop loop;
    const QScopedValueRollback running(modalLoop_, &loop);
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec();
    setWindowModality(Qt::NonModal);
}

void TForm::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_Moved)) {
        move(screen()->availableGeometry().center() - rect().center());
    }
    QWidget::setVisible(visible);
}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Resize: Fire(OnResize, this); break;
        case QEvent::Hide:
            if (modalLoop_ && !event->spontaneous()) modalLoop_->quit();
            break;
        case QEvent::Close:
            if (this == Application->MainForm()) Application->Terminate();
            break;
        default: break;
    }
    return handled;
}

void TForm::paintEvent(QPaintEvent*) { canvas_.Present(); }

void TForm::keyPressEvent(QKeyEvent* event) {
    if (modalLoop_ && event->matches(QKeySequence::Cancel)) return Close();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) return button->click();
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace torvanel
