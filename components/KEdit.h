// An edit that completes what the user types from a list. The part that was not typed is selected,
// so typing on replaces it.
#pragma once

#include <optional>

#include "platform/controls/Edits.h"
#include "platform/core/Strings.h"

namespace torvanel {

class TKEdit : public TEdit {
public:
    using TEdit::TEdit;

    // The candidates. Of those that begin with the text, the first is proposed.
    TStrings* DataList() { return &dataList_; }
    void SetDataList(const TStrings* lines) { dataList_.Assign(lines); }
    bool CaseSensitiveData = false;
    // Nothing is proposed while more than one candidate fits.
    bool OnlyIfUnequivocal = false;

    // Nothing is proposed while the text could still become one of these.
    TStrings* ExclusionList() { return &exclusionList_; }
    void SetExclusionList(const TStrings* lines) { exclusionList_.Assign(lines); }
    bool CaseSensitiveExlusion = true;

    // When false, the focus cannot go to another control of the form.
    bool ExitAfterTab = true;

    // May change a proposal, and the number of its characters that stay unselected.
    std::function<void(TObject* Sender, AnsiString& SelText, int& SelPos)> OnSelect;
    // Every proposal passes through here.
    virtual AnsiString Select(AnsiString text, int* position);

protected:
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyUp(Word& key, TShiftState shift) override;
    void DoExit() override;

    // The key that was pressed last.
    Word LastKey = 0;

private:
    std::optional<AnsiString> CandidateFor(const AnsiString& typed) const;
    void Complete();

    TStringList dataList_;
    TStringList exclusionList_;
};

namespace Kedit {
void Register();
}

}  // namespace torvanel
