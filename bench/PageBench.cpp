// What loading a page costs, and what a scan costs beside the message pumps that it has to make.
#include <algorithm>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "components/KHTML.h"
#include "components/html/MarkerScan.h"
#include "platform/forms/Application.h"
#include "tests/support/Files.h"
#include "tests/support/Pages.h"

namespace torvanel {
namespace {

// A loaded page with a body of about the given size.
struct Page {
    explicit Page(std::size_t size) {
        reader.WebBrowser = &browser;
        reader.BrowseTo(AnsiString(folder.Write("page.html", OrdinaryPage(size)).native()));
        while (browser.Busy()) Application->ProcessMessages();
    }

    TempFolder folder;
    TCppWebBrowser browser;
    TKHTML reader{nullptr};
};

// Loads into a control that shows. "stall_ms" is the longest that the message loop stood still.
// The peaks are those of all that has run so far, so they mean most for a row that is run alone.
void MeasureLoad(benchmark::State& state, const std::string& source) {
    const TempFolder folder;
    const AnsiString address(folder.Write("page.html", source).native());
    TCppWebBrowser browser;
    browser.SetBounds(0, 0, 800, 600);
    browser.show();

    QEventLoop loop;
    QElapsedTimer sinceBeat;
    qint64 stall = 0;
    QTimer beat;
    beat.callOnTimeout([&] {
        if (!browser.Busy()) {
            browser.viewport()->repaint();
            loop.quit();
        }
        stall = std::max(stall, sinceBeat.restart());
    });
    beat.start(1);
    for ([[maybe_unused]] auto iteration : state) {
        sinceBeat.start();
        browser.Navigate(address);
        loop.exec();
    }

    state.counters["read"] = browser.Document() ? 1 : 0;
    state.counters["stall_ms"] = static_cast<double>(stall);
    for (const auto& [name, who] :
         {std::pair{"peak_MiB", RUSAGE_SELF}, {"child_peak_MiB", RUSAGE_CHILDREN}}) {
        rusage usage{};
        getrusage(who, &usage);
        state.counters[name] = static_cast<double>(usage.ru_maxrss) / 1024;
    }
}

void PageLoadOrdinary(benchmark::State& state) { MeasureLoad(state, OrdinaryPage(state.range())); }
BENCHMARK(PageLoadOrdinary)
    ->Arg(100'000)
    ->Arg(8 << 20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void PageLoadHostile(benchmark::State& state) {
    const HostilePage page = HostilePages().at(state.range());
    state.SetLabel(page.name);
    MeasureLoad(state, page.source);
}
BENCHMARK(PageLoadHostile)->Apply([](benchmark::internal::Benchmark* rows) {
    rows->DenseRange(0, static_cast<int>(HostilePages().size()) - 1);
    rows->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
});

void PageScan(benchmark::State& state) {
    const Page page(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        TStringList images;
        page.reader.GetAllImages(&images);
    }
}
BENCHMARK(PageScan)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void PagePumpsAlone(benchmark::State& state) {
    const Page page(state.range());
    TStringList images;
    int pumps = 0;
    ScanImages(page.reader.GetBodyHtml().View(), images, [&] { ++pumps; });
    for ([[maybe_unused]] auto iteration : state) {
        for (int i = 0; i < pumps; ++i) Application->ProcessMessages();
    }
}
BENCHMARK(PagePumpsAlone)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvanel
