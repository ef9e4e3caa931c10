// What painting the caption bar costs.
#include <benchmark/benchmark.h>

#include "components/EnhancedForm.h"

namespace torvanel {
namespace {

// Form, title bar and captions are made once, outside the loop, so only DrawCaption is timed. The
// argument is the form's width.
void CaptionPaint(benchmark::State& state) {
    TForm form;
    // Declared after the form, so it is destroyed before the form it points to.
    const TEnhancedForm host(&form);
    form.SetCaption("The caption of the form");
    form.SetClientSize(static_cast<int>(state.range()), 100);
    host.TitleBar()->CompanyInfo()->SetCaption("Torvanel");
    host.TitleBar()->ApplicationInfo()->SetCaption("Brevitune");
    for ([[maybe_unused]] auto iteration : state) host.TitleBar()->DrawCaption(true);
}
BENCHMARK(CaptionPaint)->Arg(1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvanel
