// What the completing edit costs for each key.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "components/KEdit.h"

namespace torvanel {
namespace {

// The worst case: every candidate is compared far, and only the last one fits.
void EditKeyRelease(benchmark::State& state) {
    TKEdit edit;
    for (int i = 0; i < state.range(); ++i)
        edit.DataList()->Add("Candidate number " + IntToStr(i) + " of many");
    const AnsiString typed = "candidate number " + IntToStr(edit.DataList()->Count() - 1);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_9, {});
    for ([[maybe_unused]] auto iteration : state) {
        edit.SetText(typed);
        QCoreApplication::sendEvent(&edit, &release);
    }
    if (edit.SelLength() == 0) state.SkipWithError("Nothing was completed");
}
BENCHMARK(EditKeyRelease)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvanel
