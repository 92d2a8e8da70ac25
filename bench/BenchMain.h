#pragma once

#include "platform/ApplicationSetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <iostream>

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
//
// Every fixture holds ScriptedDialogs, which prints a box or dialog it has
// no answer for (and an answer left unused when it goes) as a GoogleTest
// failure. Such a failure ends no benchmark by itself, so the executable
// ends with status 1 for it too: a box met while measuring is a fault.
template <class Fixture> int runBenchmarks(int argc, char *argv[], Fixture *&current)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    { // the fixture goes before the check below, so its unused answers count
        Fixture instance;
        current = &instance;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
    }
    benchmark::Shutdown();
    if (testing::UnitTest::GetInstance()->Failed()) {
        std::cerr << "A benchmark met a box or dialog it did not expect (printed above).\n";
        return 1;
    }
    return benchmain::failed ? 1 : 0;
}
