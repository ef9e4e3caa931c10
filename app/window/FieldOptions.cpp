// The locks, which keep a field from file to file, and the options that force a field's case.
#include "app/Unit1.h"

namespace torvanel {
namespace {

// The colour makes the lock visible in the field itself.
TColor ColorFor(const TCheckBox& lock) { return lock.Checked() ? clBtnFace : clWindow; }

void DisableIfLocked(const TCheckBox& lock, TControl& field) { field.SetEnabled(!lock.Checked()); }

// A read-only field still receives the mouse, so a double-click on it can take the lock off again.
// A disabled one would not.
void ApplyLock(const TCheckBox& lock, TEdit& field) {
    field.SetReadOnly(lock.Checked());
    field.SetColor(ColorFor(lock));
}

// A combo box has no read-only state: its list would still open.
void ApplyLock(const TCheckBox& lock, TComboBox& field) {
    DisableIfLocked(lock, field);
    field.SetColor(ColorFor(lock));
}

// Flips only the box. The field follows when the box's OnClick handler calls ApplyLock.
void Toggle(TCheckBox& lock) { lock.SetChecked(!lock.Checked()); }

// The box just checked clears its partner, so a click leaves at most one of the two checked.
// Unchecking a box leaves the partner alone, so both can be off.
void Prefer(const TCheckBox& clicked, TCheckBox& partner) {
    if (clicked.Checked()) partner.SetChecked(false);
}

void PreferLower(TFrame2::CaseOption option) { Prefer(option.lower, option.upper); }

void PreferUpper(TFrame2::CaseOption option) { Prefer(option.upper, option.lower); }

// Runs on a change of the text and leaves it as typed when neither box is checked. Should both be
// checked, upper wins.
void ApplyCase(TFrame2::CaseOption option, TEdit& field) {
    if (!option.lower.Checked() && !option.upper.Checked()) return;
    // Setting the text moves the cursor, so the selection is read before and put back after. If
    // "x" is typed behind the "AB" of "ABCD", the cursor stands at 3. The text becomes "ABXCD" and
    // the cursor returns to 3, where the next key belongs.
    const int start = field.SelStart();
    const int length = field.SelLength();
    field.SetText(option.upper.Checked() ? AnsiUpperCase(field.Text())
                                         : AnsiLowerCase(field.Text()));
    field.SetSelStart(start);
    field.SetSelLength(length);
}

}  // namespace

void TForm1::Frame21CheckBox1Click(TObject*) { ApplyLock(Frame21->AlbumLock(), Frame21->Album()); }
void TForm1::Frame21CheckBox2Click(TObject*) {
    ApplyLock(Frame21->ArtistLock(), Frame21->Artist());
}
void TForm1::Frame21CheckBox3Click(TObject*) { ApplyLock(Frame21->YearLock(), Frame21->Year()); }
void TForm1::Frame21CheckBox4Click(TObject*) { ApplyLock(Frame21->GenreLock(), Frame21->Genre()); }
void TForm1::Frame21CheckBox5Click(TObject*) {
    ApplyLock(Frame21->CommentLock(), Frame21->Comment());
}

void TForm1::Frame21Edit2DblClick(TObject*) { Toggle(Frame21->AlbumLock()); }
void TForm1::Frame21Edit3DblClick(TObject*) { Toggle(Frame21->ArtistLock()); }
void TForm1::Frame21Edit6DblClick(TObject*) { Toggle(Frame21->YearLock()); }
void TForm1::Frame21Edit7DblClick(TObject*) { Toggle(Frame21->GenreLock()); }
void TForm1::Frame21Edit8DblClick(TObject*) { Toggle(Frame21->CommentLock()); }

void TForm1::CheckBox1Click(TObject*) { DisableIfLocked(Frame21->AlbumLock(), Frame21->Album()); }
void TForm1::CheckBox3Click(TObject*) { DisableIfLocked(Frame21->YearLock(), Frame21->Year()); }
void TForm1::CheckBox4Click(TObject*) { DisableIfLocked(Frame21->GenreLock(), Frame21->Genre()); }
void TForm1::CheckBox5Click(TObject*) {
    DisableIfLocked(Frame21->CommentLock(), Frame21->Comment());
}

// The two boxes of a field have unrelated numbers, lower before upper: 6 and 9 for the album, 10
// and 8 for the artist, 11 and 7 for the title. The pairs are set in TFrame2, so a change there
// reaches these handlers and ApplyCase alike.
void TForm1::Frame21CheckBox6Click(TObject*) { PreferLower(Frame21->AlbumCase()); }
void TForm1::Frame21CheckBox9Click(TObject*) { PreferUpper(Frame21->AlbumCase()); }
void TForm1::Frame21CheckBox10Click(TObject*) { PreferLower(Frame21->ArtistCase()); }
void TForm1::Frame21CheckBox8Click(TObject*) { PreferUpper(Frame21->ArtistCase()); }
void TForm1::Frame21CheckBox11Click(TObject*) { PreferLower(Frame21->TitleCase()); }
void TForm1::Frame21CheckBox7Click(TObject*) { PreferUpper(Frame21->TitleCase()); }

// Checking a case box does not convert the text already in the field. That waits for the next
// change, which arrives here.
void TForm1::Frame21Edit2Change(TObject*) { ApplyCase(Frame21->AlbumCase(), Frame21->Album()); }
void TForm1::Frame21Edit3Change(TObject*) { ApplyCase(Frame21->ArtistCase(), Frame21->Artist()); }
void TForm1::Frame21Edit4Change(TObject*) { ApplyCase(Frame21->TitleCase(), Frame21->Title()); }

}  // namespace torvanel
