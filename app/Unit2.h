// The frame with the pattern, the current file and the tag fields. The main window gives it its
// behaviour.
#pragma once

#include "platform/controls/Panels.h"
#include "ui_Unit2.h"

namespace torvanel {

class TFrame2 : public TFrame, public Ui_Frame2 {
public:
    explicit TFrame2(TWinControl* owner = nullptr);

    // The designer's names, by what the controls hold.
    TEdit& PatternField() const { return *Edit9; }
    TPathEdit& PathField() const { return *Edit1; }
    TEdit& NameField() const { return *Edit10; }
    TEdit& Album() const { return *Edit2; }
    TEdit& Artist() const { return *Edit3; }
    TEdit& Title() const { return *Edit4; }
    TEdit& Track() const { return *Edit5; }
    TEdit& Year() const { return *Edit6; }
    TComboBox& Genre() const { return *Edit7; }
    TEdit& Comment() const { return *Edit8; }

    TCheckBox& AlbumLock() const { return *CheckBox1; }
    TCheckBox& ArtistLock() const { return *CheckBox2; }
    TCheckBox& YearLock() const { return *CheckBox3; }
    TCheckBox& GenreLock() const { return *CheckBox4; }
    TCheckBox& CommentLock() const { return *CheckBox5; }

    struct CaseOption {
        TCheckBox &lower, &upper;
    };
    CaseOption AlbumCase() const { return {*CheckBox6, *CheckBox9}; }
    CaseOption ArtistCase() const { return {*CheckBox10, *CheckBox8}; }
    CaseOption TitleCase() const { return {*CheckBox11, *CheckBox7}; }
};

}  // namespace torvanel
