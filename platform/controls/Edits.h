// The controls that hold one line of text.
#pragma once

#include <filesystem>

#include <QComboBox>
#include <QLineEdit>

#include "platform/controls/Control.h"
#include "platform/controls/Keys.h"
#include "platform/core/AnsiString.h"
#include "platform/core/DisplayText.h"

namespace torvanel {

class TEdit : public Control<QLineEdit> {
public:
    explicit TEdit(TWinControl* owner = nullptr);

    AnsiString Text() const;
    // Fires OnChange, unless the edit already shows this text.
    void SetText(const DisplayText& newText);

    // The number of characters before the selection, or before the caret when there is none.
    int SelStart() const;
    int SelLength() const { return selectionLength(); }
    // Both are held to the text.
    void SetSelStart(int start);
    void SetSelLength(int length);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    // Limits what the user types or pastes, not what the program sets. 0 means no limit.
    int MaxLength = 0;
    // Form resources set the limit under Qt's name. Qt's own limit would cut the program's texts.
    void setMaxLength(int length) { MaxLength = length; }

    TNotifyEvent OnChange;
    TNotifyEvent OnDblClick;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnExit;

protected:
    // Each fires its event. A key that is set to 0 does not reach the text.
    virtual void KeyDown(Word& key, TShiftState shift) { Fire(OnKeyDown, this, key, shift); }
    virtual void KeyUp(Word& key, TShiftState shift) { Fire(OnKeyUp, this, key, shift); }
    // The focus has gone to another control of the form. A menu or another window does not count.
    virtual void DoExit() { Fire(OnExit, this); }

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class LengthLimit;

    // The text before the change that is under way.
    QString settled_;
    bool entered_ = false;
};

// Shows a path and keeps its bytes, which could not be told from the text that shows.
class TPathEdit : public TEdit {
public:
    using TEdit::TEdit;

    const std::filesystem::path& Path() const { return path_; }
    void SetPath(const std::filesystem::path& path);

private:
    std::filesystem::path path_;
};

// A line of text that can be typed or chosen from a list.
class TComboBox : public Control<QComboBox> {
public:
    explicit TComboBox(TWinControl* owner = nullptr);

    AnsiString Text() const { return edit_->Text(); }
    void SetText(const DisplayText& text) { edit_->SetText(text); }

    TNotifyEvent OnDblClick;

private:
    TEdit* edit_ = new TEdit(this);
};

}  // namespace torvanel
