/*
 * Completes the text each time a key that can add to it is released. KeyUp filters the key,
 * CandidateFor looks for an entry that begins with the text, and Select lets a handler change the
 * proposal. Complete then replaces the text and selects the part that was not typed.
 */
#include "components/KEdit.h"

#include <algorithm>
#include <utility>

#include "components/Palette.h"
#include "platform/core/Component.h"

namespace torvanel {
namespace {

// The keys that delete, move about or give a command, each range with both its ends.
constexpr std::pair<Word, Word> kIgnoredKeys[] = {
    {VK_BACK, VK_BACK},     {VK_CLEAR, VK_RETURN}, {VK_SHIFT, VK_SHIFT}, {VK_CAPITAL, VK_CAPITAL},
    {VK_ESCAPE, VK_ESCAPE}, {VK_SPACE, VK_DELETE}, {VK_LWIN, VK_APPS},   {VK_F1, VK_F12},
};

bool IsIgnored(Word key) {
    return std::ranges::any_of(
        kIgnoredKeys, [key](auto range) { return key >= range.first && key <= range.second; });
}

// An entry shorter than the typed text never fits, and an empty text fits every entry.
bool Fits(const AnsiString& entry, const AnsiString& typed, bool caseSensitive) {
    const std::string_view start = entry.View().substr(0, typed.Length());
    return caseSensitive ? start == typed.View() : AnsiSameText(start, typed.View());
}

}  // namespace

AnsiString TKEdit::Select(AnsiString text, int* position) {
    // Not through Fire: an exception ends the completion too.
    Call(OnSelect, this, text, *position);
    return text;
}

void TKEdit::KeyDown(Word& key, TShiftState shift) {
    LastKey = key;
    TEdit::KeyDown(key, shift);
}

void TKEdit::KeyUp(Word& key, TShiftState shift) {
    // Complete runs the OnSelect handler, which may destroy the edit.
    const Alive alive(this);
    if (!IsIgnored(key)) Complete();
    if (alive) TEdit::KeyUp(key, shift);
}

void TKEdit::DoExit() {
    if (ExitAfterTab) {
        TEdit::DoExit();
    } else {
        SetFocus();
    }
}

// An exclusion wins over every candidate. With OnlyIfUnequivocal, "Be" gives nothing for the
// entries "Beatles" and "Beck", while "Bec" gives "Beck". An entry listed twice counts as two.
std::optional<AnsiString> TKEdit::CandidateFor(const AnsiString& typed) const {
    for (int i = 0; i < exclusionList_.Count(); ++i) {
        if (Fits(exclusionList_.Strings(i), typed, CaseSensitiveExlusion)) return std::nullopt;
    }
    std::optional<AnsiString> first;
    for (int i = 0; i < dataList_.Count(); ++i) {
        AnsiString entry = dataList_.Strings(i);
        if (!Fits(entry, typed, CaseSensitiveData)) continue;
        if (!OnlyIfUnequivocal) return entry;
        if (first) return std::nullopt;
        first = std::move(entry);
    }
    return first;
}

void TKEdit::Complete() {
    const AnsiString typed = Text();
    const std::optional<AnsiString> candidate = CandidateFor(typed);
    if (!candidate) return;

    // A handler that leaves this alone keeps just the typed part unselected: "Be" completed to
    // "Beatles" gives position 2 and a selection of 7 - 2 = 5.
    int position = typed.Length();
    const Alive alive(this);
    const AnsiString proposal = Select(*candidate, &position);
    if (!alive) return;
    SetText(proposal);
    SetSelStart(position);
    // SelStart is read back, so the length counts from where the control really put the start.
    SetSelLength(proposal.Length() - SelStart());
}

void Kedit::Register() { RegisterComponents<TKEdit>(kPalettePage); }

}  // namespace torvanel
