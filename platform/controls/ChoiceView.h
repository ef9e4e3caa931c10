// What the lists and the tree share: one item is selected, and OnClick fires when the user chooses
// one with the left button or the keyboard, never when the program does.
#pragma once

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls/Control.h"

namespace torvanel {

template <class QtView>
class ChoiceView : public Control<QtView> {
public:
    TNotifyEvent OnClick;

protected:
    explicit ChoiceView(TWinControl* owner) : Control<QtView>(owner, clWindow) {
        this->setSelectionMode(QtView::SingleSelection);
        this->setEditTriggers(QtView::NoEditTriggers);
        // On the press, not the release: the release that ends a double-click arrives while the
        // double-click's handler is at work, and must not pass for a new choice.
        QObject::connect(this, &QtView::pressed, this, [this] { Fire(OnClick, this); });
    }

    QModelIndex Selected() const { return this->selectedIndexes().value(0); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) QtView::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) QtView::mouseDoubleClickEvent(event);
    }

    // Dragging would move the selection away from the item that was chosen.
    void mouseMoveEvent(QMouseEvent*) override {}

    void keyPressEvent(QKeyEvent* event) override {
        const QPersistentModelIndex before = Selected();
        QtView::keyPressEvent(event);
        if (Selected() != before) Fire(OnClick, this);
    }

    // No modifier key takes the selection away, and no release of a button changes it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        const bool isRelease = event && event->type() == QEvent::MouseButtonRelease;
        if (isRelease || !index.isValid()) return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect;
    }
};

}  // namespace torvanel
