// The entry of the benchmark. It runs off screen unless QT_QPA_PLATFORM says otherwise.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/forms/Application.h"
#include "tests/support/Files.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const torvanel::TempHome home;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    torvanel::TApplication application;
    application.Initialize();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
