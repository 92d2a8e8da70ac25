#pragma once

#include "platform/ApplicationSetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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
    return 0;
}
