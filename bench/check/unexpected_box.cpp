// A benchmark that meets a box nobody answers: the record of type 06 the
// reader refuses. The harness must name the box and end with status 1
// (checked by check/ExpectBoxFailure.cmake).

#include "BenchMain.h"
#include "app/Reader.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Bench {
    QTemporaryDir dir;
    ScriptedDialogs dialogs; // no answer queued
    std::unique_ptr<TFormMain> window;

    Bench()
    {
        TFormMain::OverrideSettingsFileName(dir.filePath("bench.ini"));
        window = std::make_unique<TFormMain>();
    }
};

Bench *current = nullptr;

void BM_RefusedRecord(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(current->window->ParseHexLine(":02000006000000"));
}
BENCHMARK(BM_RefusedRecord)->Iterations(1);

} // namespace

int main(int argc, char *argv[]) { return runBenchmarks(argc, argv, current); }
