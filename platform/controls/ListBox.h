// A list of lines of text.
#pragma once

#include <QListWidget>

#include "platform/controls/ChoiceView.h"
#include "platform/core/AnsiString.h"
#include "platform/core/Strings.h"
#include "platform/core/Unicode.h"

namespace torvanel {

// The box is its own TStrings, so what is added through Items() goes straight into the QListWidget
// and no second list has to be kept in step.
class TListBox : public ChoiceView<QListWidget>, private TStrings {
public:
    explicit TListBox(TWinControl* owner = nullptr) : ChoiceView(owner) {}

    TStrings* Items() { return this; }

private:
    int Count() const override { return count(); }
    AnsiString Strings(int index) const override {
        // QListWidget gives a null item for a row it lacks, so the check must come before the text
        // is read.
        CheckIndex(index, count());
        return ToAnsi(item(index)->text());
    }
    void Add(const AnsiString& line) override { addItem(ToQString(line)); }
    void Clear() override { clear(); }
};

}  // namespace torvanel
