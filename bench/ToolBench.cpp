// What the main window costs in a large folder.
#include <benchmark/benchmark.h>

#include "app/Unit1.h"
#include "platform/forms/Application.h"
#include "tests/support/Files.h"

namespace torvanel {
namespace {

class OpenFolder {
public:
    explicit OpenFolder(std::int64_t files) {
        for (std::int64_t i = 0; i < files; ++i) {
            folder_.Write("Artist " + std::to_string(i) + "_Title.mp3", Audio());
        }
        Unit1::Initialize();
        window.Show();
        window.Frame21->FileListBox1->SetDirectory(folder_.Path());
        Application->ProcessMessages();
    }

    void ListAgain() const {
        window.Frame21->FileListBox1->SetDirectory(folder_.Path() / ".");
        window.Frame21->FileListBox1->SetDirectory(folder_.Path());
        Application->ProcessMessages();
    }

    TForm1 window;

private:
    TempFolder folder_;
};

// Two readings, as a click on another folder makes them.
void ToolListFolder(benchmark::State& state) {
    const OpenFolder tool(state.range());
    for ([[maybe_unused]] auto iteration : state) tool.ListAgain();
}
BENCHMARK(ToolListFolder)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The time of one file, 27 ms of which are pauses. The argument is the size of the folder.
void ToolBatchPerFile(benchmark::State& state) {
    constexpr int kMarked = 100;
    OpenFolder tool(state.range());
    TCheckListBox& list = *tool.window.CheckListBox1;
    while (state.KeepRunningBatch(kMarked)) {
        for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, i >= list.Count() - kMarked);
        tool.window.Button6Click(nullptr);
    }
}
BENCHMARK(ToolBatchPerFile)->Arg(100)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvanel
