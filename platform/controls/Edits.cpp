#include "platform/controls/Edits.h"

#include <algorithm>
#include <climits>

#include <QMouseEvent>
#include <QValidator>

#include "platform/core/Unicode.h"

namespace torvanel {

// Takes back as much of an insertion as goes beyond MaxLength. Text that was there before stays,
// so a longer text that the program set can still be shortened by hand.
class TEdit::LengthLimit : public QValidator {
public:
    explicit LengthLimit(TEdit& edit) : QValidator(&edit), edit_(edit) {}

    State validate(QString& text, int& caret) const override {
        const qsizetype excess = text.size() - edit_.MaxLength;
        if (edit_.MaxLength <= 0 || excess <= 0 || text == edit_.settled_) return Acceptable;

        // An insertion ends at the caret, and starts where the text before the caret is new.
        const QString oldHead =
            edit_.settled_.chopped(std::min(text.size() - caret, edit_.settled_.size()));
        const QString newHead = text.left(caret);
        const qsizetype start = std::ranges::mismatch(oldHead, newHead).in2 - newHead.begin();

        qsizetype end = std::max(start, caret - excess);
        if (end > start && text.at(end - 1).isHighSurrogate()) --end;
        text.remove(end, caret - end);
        caret = static_cast<int>(end);
        return Acceptable;
    }

private:
    const TEdit& edit_;
};

TEdit::TEdit(TWinControl* owner) : Control(owner, clWindow) {
    KeepReadableWhenDisabled();
    QLineEdit::setMaxLength(INT_MAX);
    setValidator(new LengthLimit(*this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        settled_ = text();
        Fire(OnChange, this);
    });
}

AnsiString TEdit::Text() const { return ToAnsi(text()); }

void TEdit::SetText(const DisplayText& newText) {
    const QString shown = ToQString(newText);
    if (shown == text()) return;
    settled_ = shown;
    setText(shown);
    setCursorPosition(0);
}

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TEdit::SetSelStart(int start) {
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

void TEdit::SetSelLength(int length) {
    const int start = SelStart();
    setSelection(start, std::clamp(length, 0, static_cast<int>(text().size()) - start));
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Fire(OnDblClick, this);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    Word key = VirtualKeyOf(*event);
    const Alive alive(this);
    Guarded([&] { KeyDown(key, ShiftStateOf(*event)); });
    if (alive && key != 0) QLineEdit::keyPressEvent(event);
}

void TEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // A key that is held down repeats its release as well, without having been let go.
    if (event->isAutoRepeat()) return;
    Word key = VirtualKeyOf(*event);
    Guarded([&] { KeyUp(key, ShiftStateOf(*event)); });
}

void TEdit::focusInEvent(QFocusEvent* event) {
    entered_ = true;
    QLineEdit::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason) {
        return;
    }
    // When another edit takes its focus back, this one is told of losing what it never had.
    if (std::exchange(entered_, false)) Guarded([this] { DoExit(); });
}

void TPathEdit::SetPath(const std::filesystem::path& path) {
    path_ = path;
    SetText(DisplayText::OfPath(path));
}

TComboBox::TComboBox(TWinControl* owner) : Control(owner, clWindow) {
    setLineEdit(edit_);
    setBackgroundRole(QPalette::Base);
    KeepReadableWhenDisabled();
    // What is typed stays as it was typed, and out of the list.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    edit_->OnDblClick = [this](TObject*) { Fire(OnDblClick, this); };
}

}  // namespace torvanel
