// What a scan of a page costs, beside the message pumps that it has to make.
#include <benchmark/benchmark.h>

#include "components/KHTML.h"
#include "components/html/MarkerScan.h"
#include "tests/support/Files.h"

namespace torvanel {
namespace {

// A loaded page with a body of about the given size.
struct Page {
    explicit Page(std::size_t size) {
        std::string body;
        while (body.size() < size) {
            body += R"(<P>Words around <A href="/page">a link</A> and <IMG src="a.png">.</P>)";
        }
        reader.WebBrowser = &browser;
        reader.BrowseTo(AnsiString(folder.Write("page.html", body).native()));
        while (browser.Busy()) Application->ProcessMessages();
    }

    TempFolder folder;
    TCppWebBrowser browser;
    TKHTML reader{nullptr};
};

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
