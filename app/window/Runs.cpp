// From a folder to rewritten tags: the file list, the run on one file, and the batch.
#include <optional>

#include "app/Unit1.h"
#include "platform/controls/InputLock.h"
#include "platform/core/ScopedValue.h"
#include "platform/forms/Application.h"
#include "platform/system/Clock.h"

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

void TForm1::CheckListBox1DblClick(TObject*) {
    RunUndisturbed([this] { RunSelectedFile(); });
}

void TForm1::Button6Click(TObject*) {
    RunUndisturbed([this] { RunMarkedFiles(); });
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

void TForm1::RunUndisturbed(const std::function<void()>& run) {
    if (running_) return;
    const ScopedValue<bool> running(running_, true);

    InputLock lock(*this);
    lock.Add(*Frame21);
    for (const auto& [button, item, handler] : Commands()) {
        if (handler == &TForm1::Exit1Click) continue;
        lock.Add(*button);
        lock.Add(*item);
    }
    run();
}

void TForm1::RunMarkedFiles() {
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

bool TForm1::RunSelectedFile() {
    ShowSelectedFile();
    // A selection during a pause empties the fields, and then they must not reach a tag.
    const auto pause = [this, selection = selections_] {
        WaitTicks(1);
        return selections_ == selection;
    };

    Button1Click(this);
    if (!pause()) return false;
    Button3Click(this);
    if (!pause()) return false;
    // Not Save Tag, which would load again: the fields belong to the file that was loaded above.
    SaveIntoLoadedFile();
    pause();
    return true;
}

}  // namespace torvanel
