// The main window, with every command of the tool. What the user has chosen and typed lives in the
// controls and nowhere else.
#pragma once

#include <functional>
#include <vector>

#include "components/KReg.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Icon.h"
#include "ui_Unit1.h"

namespace torvanel {

class TForm1 : public TForm, public Ui_Form1 {
public:
    explicit TForm1(TWinControl* owner = nullptr);

    TKReg* const KReg1 = new TKReg(this);
    TImageList* const ImageList1 = new TImageList(this);

    // The window itself.
    void FormResize(TObject* sender);
    void Exit1Click(TObject* sender);
    void About1Click(TObject* sender);

    // The commands.
    void Button1Click(TObject* sender);  // Load Tag
    void Button2Click(TObject* sender);  // Save Tag
    void Button3Click(TObject* sender);  // Extract
    void Button4Click(TObject* sender);  // Save Reg
    void Button5Click(TObject* sender);  // Load Reg
    void Button6Click(TObject* sender);  // Ren All
    void Button7Click(TObject* sender);  // Album
    void Frame21Button1Click(TObject* sender);

    // From a folder to a file.
    void ShellTree1Click(TObject* sender);
    void Frame21FileListBox1Change(TObject* sender);
    void CheckListBox1Click(TObject* sender);
    void CheckListBox1DblClick(TObject* sender);

    // The locks.
    void Frame21CheckBox1Click(TObject* sender);
    void Frame21CheckBox2Click(TObject* sender);
    void Frame21CheckBox3Click(TObject* sender);
    void Frame21CheckBox4Click(TObject* sender);
    void Frame21CheckBox5Click(TObject* sender);
    void Frame21Edit2DblClick(TObject* sender);
    void Frame21Edit3DblClick(TObject* sender);
    void Frame21Edit6DblClick(TObject* sender);
    void Frame21Edit7DblClick(TObject* sender);
    void Frame21Edit8DblClick(TObject* sender);

    // Locks that disable their fields. No control is bound to these.
    void CheckBox1Click(TObject* sender);
    void CheckBox3Click(TObject* sender);
    void CheckBox4Click(TObject* sender);
    void CheckBox5Click(TObject* sender);

    // The case options.
    void Frame21CheckBox6Click(TObject* sender);
    void Frame21CheckBox7Click(TObject* sender);
    void Frame21CheckBox8Click(TObject* sender);
    void Frame21CheckBox9Click(TObject* sender);
    void Frame21CheckBox10Click(TObject* sender);
    void Frame21CheckBox11Click(TObject* sender);
    void Frame21Edit2Change(TObject* sender);
    void Frame21Edit3Change(TObject* sender);
    void Frame21Edit4Change(TObject* sender);

private:
    static constexpr const char* kMp3Mask = "*.mp3";

    struct TagTexts {
        AnsiString title, artist, album, track, year, genre, comment;
    };

    using Handler = void (TForm1::*)(TObject*);
    struct Command {
        TToolButton* button;
        TMenuItem* item;
        Handler handler;
    };

    std::vector<Command> Commands() const;
    void BindEvents();
    void FillUnlockedFields(const TagTexts& texts);
    void ClearUnlockedFields() { FillUnlockedFields({}); }
    void CutTagFields();
    void SaveIntoLoadedFile();
    void ShowSelectedFile();

    // Every run, of one file or of all, goes through here. It has the fields and the tag object to
    // itself, and does not start while another is under way.
    void RunUndisturbed(const std::function<void()>& run);
    void RunMarkedFiles();
    // False when a file was selected before the save.
    bool RunSelectedFile();

    // The list and the tree stay open during a run. By these counts it learns what happened there.
    unsigned selections_ = 0;
    unsigned listings_ = 0;
    bool running_ = false;
};

extern TForm1* Form1;

// Keeps the window alive until 10 × n values of the tick count have been seen.
void WaitTicks(int n);

namespace Unit1 {
// Run before and after WinMain.
void Initialize();
void Finalize();
}  // namespace Unit1

}  // namespace torvanel
