// From a folder to rewritten tags: the file list, the run on one file, and the batch.
#include <optional>

#include "app/Unit1.h"
#include "platform/Clock.h"
#include "platform/ScopedValue.h"

namespace torvanel {

void WaitTicks(int n) {
    std::optional<std::uint32_t> lastSeen;
    for (int seen = 0;; SleepUntilNextTick()) {
        Application->ProcessMessages();
        const std::uint32_t tick = GetTickCount();
        if (tick != lastSeen) ++seen;
        if (seen >= 10 * n) return;
        lastSeen = tick;
    }
}

void TForm1::ShellTree1Click(TObject*) {
    TFileListBox& files = *Frame21->FileListBox1;
    files.SetDirectory(ShellTree1->GetPath());
    files.SetMask(kMp3Mask);
    files.Update();
}

void TForm1::Frame21FileListBox1Change(TObject*) {
    ++listings_;
    CheckListBox1->SetItems(Frame21->FileListBox1->Items());
    for (int i = 0; i < CheckListBox1->Count(); ++i) CheckListBox1->SetChecked(i, true);
}

void TForm1::CheckListBox1Click(TObject*) { ShowSelectedFile(); }

void TForm1::CheckListBox1DblClick(TObject*) { RunSelectedFile(); }

void TForm1::Button6Click(TObject*) {
    if (inBatch_) return;
    const ScopedValue<bool> batch(inBatch_, true);

    // The user asked for the files of this list. One that replaces it meanwhile is not ours.
    const unsigned listing = listings_;
    for (int i = 0; i < CheckListBox1->Count() && !Application->Terminated(); ++i) {
        CheckListBox1->SetItemIndex(i);
        if (!CheckListBox1->Checked(i)) continue;
        const bool finished = RunSelectedFile();
        if (listings_ != listing) return;
        if (finished) CheckListBox1->SetChecked(i, false);
    }
}

void TForm1::Button7Click(TObject*) {
    Frame21->Album().SetText(DisplayText::OfPath(ShellTree1->GetPath().filename()).Ansi());
}

void TForm1::ShowSelectedFile() {
    ++selections_;
    ClearUnlockedFields();
    const std::filesystem::path name = CheckListBox1->Item(CheckListBox1->ItemIndex());
    Frame21->PathField().SetPath(Frame21->FileListBox1->Directory() / name);
    Frame21->NameField().SetText(DisplayText::OfPath(name));
}

bool TForm1::RunSelectedFile() {
    ShowSelectedFile();
    const unsigned selection = selections_;
    for (const auto step : {&TForm1::Button1Click, &TForm1::Button3Click, &TForm1::Button2Click}) {
        // A selection during the pause has emptied the fields, and they must not reach a tag.
        if (selections_ != selection) return false;
        (this->*step)(this);
        WaitTicks(1);
    }
    return true;
}

}  // namespace torvanel
