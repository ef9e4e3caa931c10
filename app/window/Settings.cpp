// Save Reg and Load Reg: between the controls and the user's settings.
#include <utility>

#include "app/Unit1.h"
#include "platform/forms/Application.h"

namespace torvanel {
namespace {

// Saving and loading both take the names from here, so they cannot drift apart. The genre is a
// combo box and the others are edits, so the action has to accept either type. Title and track are
// not stored.
void ForEachStoredText(const TFrame2& fields, auto action) {
    action("Pattern", fields.PatternField());
    action("Album", fields.Album());
    action("Artist", fields.Artist());
    action("Year", fields.Year());
    action("Genre", fields.Genre());
    action("Comment", fields.Comment());
}

// Pointers to members, so the table needs no frame until it is used. A stored value is found by
// its name, so renaming an entry loses what was saved under the old one.
constexpr std::pair<const char*, TCheckBox * TFrame2::*> kStoredBoxes[] = {
    {"CB1", &TFrame2::CheckBox1},   {"CB2", &TFrame2::CheckBox2},   {"CB3", &TFrame2::CheckBox3},
    {"CB4", &TFrame2::CheckBox4},   {"CB5", &TFrame2::CheckBox5},   {"CB6", &TFrame2::CheckBox6},
    {"CB7", &TFrame2::CheckBox7},   {"CB8", &TFrame2::CheckBox8},   {"CB9", &TFrame2::CheckBox9},
    {"CB10", &TFrame2::CheckBox10}, {"CB11", &TFrame2::CheckBox11},
};

}  // namespace

void TForm1::Button4Click(TObject*) {
    // Only a Yes goes on. With another answer the stored settings stay as they are.
    if (Application->MessageBox("Overwrite Information in Registry?", "Confimation",
                                MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    ForEachStoredText(*Frame21,
                      [this](const char* name, auto& field) { KReg1->Push(name, field.Text()); });
    for (const auto& [name, box] : kStoredBoxes) KReg1->PushCheckBox(name, Frame21->*box);
}

void TForm1::Button5Click(TObject*) {
    // Sets the fields directly and not through SetUnlessLocked, so locked ones are replaced too.
    ForEachStoredText(*Frame21,
                      [this](const char* name, auto& field) { field.SetText(KReg1->Pop(name)); });
    for (const auto& [name, box] : kStoredBoxes) {
        (Frame21->*box)->SetChecked(KReg1->PopCheckBox(name, false));
    }
}

}  // namespace torvanel
