// What loading and saving a tag costs, beside the system calls that it cannot do without.
#include <array>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/forms/MessageBox.h"
#include "tag/Mp3TagFile.h"
#include "tests/support/Files.h"

namespace torvanel {
namespace {

constexpr std::int64_t kOrdinarySize = 4 << 20;

// The file is first set to kTagSize short of the wanted size, so the tag that SaveTag appends
// brings it to exactly `size`. TagBareSystemCalls relies on that when it computes kTail.
fs::path TaggedFile(const TempFolder& folder, std::int64_t size) {
    fs::path path = folder.Write("song.mp3", Audio());
    fs::resize_file(path, size - kTagSize);
    TMp3TagFile file;
    file.LoadFile(path);
    file.SaveTag("Title", "Artist", "Album", "1999", "Comment", "3", "Rock");
    return path;
}

// ru_maxrss is the high-water mark of the whole process, so it never falls. A difference of two
// readings shows only growth beyond every earlier peak.
double PeakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void TagLoadAndSave(benchmark::State& state) {
    const TempFolder folder;
    const fs::path path = TaggedFile(folder, state.range());
    // Read after the file has been made, so that its preparation is not counted as growth.
    const double peakBefore = PeakKibibytes();
    TMp3TagFile file;
    for ([[maybe_unused]] auto iteration : state) {
        file.LoadFile(path);
        file.SaveTag("Title", "Artist", "Album", "1999", "Comment", "3", "Rock");
    }
    state.counters["peak_growth_KiB"] = PeakKibibytes() - peakBefore;
}
// The LL matters: 5 << 30 does not fit a 32-bit int.
BENCHMARK(TagLoadAndSave)->Arg(kOrdinarySize)->Arg(5LL << 30)->Unit(benchmark::kMicrosecond);

// The floor to compare TagLoadAndSave with: one open with three reads, as for a load, then one
// open with a read and a write, as for a save. The write puts back the bytes just read, so the
// file is the same in every round.
void TagBareSystemCalls(benchmark::State& state) {
    const TempFolder folder;
    const fs::path path = TaggedFile(folder, kOrdinarySize);
    constexpr off_t kTail = kOrdinarySize - kTagSize;
    std::array<char, 4096> bytes{};
    for ([[maybe_unused]] auto iteration : state) {
        int file = open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(pread(file, bytes.data(), bytes.size(), 0));
        benchmark::DoNotOptimize(pread(file, bytes.data(), 12, 36));
        benchmark::DoNotOptimize(pread(file, bytes.data(), kTagSize, kTail));
        close(file);
        file = open(path.c_str(), O_RDWR);
        benchmark::DoNotOptimize(pread(file, bytes.data(), kTagSize, kTail));
        benchmark::DoNotOptimize(pwrite(file, bytes.data(), kTagSize, kTail));
        close(file);
    }
}
BENCHMARK(TagBareSystemCalls)->Unit(benchmark::kMicrosecond);

// The argument is the byte that fills the file. 0xFF looks like the start of a header everywhere.
void TagRejectOneMegabyte(benchmark::State& state) {
    // Answers a message box with IDOK at once, so that no dialog can hold up the timed loop.
    const auto silence = MessageBoxA.Replace([](auto&&...) { return IDOK; });
    const TempFolder folder;
    const fs::path path =
        folder.Write("no.mp3", std::string(1'000'000, static_cast<char>(state.range())));
    TMp3TagFile file;
    for ([[maybe_unused]] auto iteration : state) file.LoadFile(path);
}
BENCHMARK(TagRejectOneMegabyte)->Arg('x')->Arg(0xFF)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvanel
