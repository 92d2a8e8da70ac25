#pragma once

#include "platform/ApplicationSetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace benchmain {
inline bool failed = false;
}

// A benchmark's error: Google Benchmark reports it ("ERROR OCCURRED"), and
// the executable then ends with status 1, so a CTest run of it fails.
inline void failBenchmark(benchmark::State &state, const char *message)
{
    benchmain::failed = true;
    state.SkipWithError(message);
}

// The main of a benchmark on the real window: a headless application set up
// like the program's, then the fixture (made once, inside the application's
// lifetime, and reachable through current while the benchmarks run).
template <class Fixture> int runBenchmarks(int argc, char *argv[], Fixture *&current)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Fixture instance;
    current = &instance;
    benchmark::RunSpecifiedBenchmarks();
    current = nullptr;
    benchmark::Shutdown();
    return benchmain::failed ? 1 : 0;
}
