// Reading and writing a full image: every program byte 0x0000-0x1FFF, the
// ID, the configuration word and all 256 EEPROM bytes, the largest file the
// writer makes (548 lines).

#include "BenchMain.h"
#include "app/Reader.h"
#include "core/HexRecord.h"
#include "support/ImageFixtures.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times three steps: parsing lines into one shared window, building lines from its fields, and
// decoding records without it. All three take their input from fullImageLines, which on its first
// call fills the window's fields and has the lines built from them. That call dereferences
// current, so it must come from inside a benchmark, while runBenchmarks has the fixture alive.
struct Bench {
    QTemporaryDir dir;
    ScriptedDialogs dialogs; // a box here would be a fault; none is answered
    std::unique_ptr<TFormMain> window;

    Bench()
    {
        // Comes before the window is made, so the override already holds during its construction.
        TFormMain::OverrideSettingsFileName(dir.filePath("hexvarnitor.ini"));
        window = std::make_unique<TFormMain>();
    }
};

Bench *current = nullptr;

// The lines of a full image with varied bytes, made by the writer.
const std::vector<std::string> &fullImageLines()
{
    static const std::vector<std::string> lines = [] {
        TFormMain &window = *current->window;
        parseLines(window, {});
        // Odd indexes are the high bytes of 14-bit program words and so stay within 0x3F: index 2
        // gets 74 = 0x4A, index 7 gets 77 & 0x3F = 0x0D.
        for (int i = 0; i < 0x2000; ++i)
            window.Hex_ROM[static_cast<std::size_t>(i)] =
                window.HexByteText[static_cast<std::size_t>(i % 2 == 0 ? (i * 37) & 0xFF : (i * 11) & 0x3F)];
        for (int i = 0; i < 256; ++i)
            window.Hex_EE[static_cast<std::size_t>(i)] = window.HexByteText[static_cast<std::size_t>(255 - i)];
        // The highest index, not the count: 0x2000 bytes end at 0x1FFF.
        window.RomMaxIndex = 0x1FFF;
        window.EeMaxIndex = 255;
        window.IdText = "1354";
        window.ConfigText = "CC01";
        return buildLines(window);
    }();
    return lines;
}

void BM_ParseFullImage(benchmark::State &state)
{
    const auto &lines = fullImageLines();
    // One untimed parse checks the result, because the loop does not test accepted.
    if (lines.size() != 548 || !parseLines(*current->window, lines)) {
        failBenchmark(state, "the full image was not written or not read back whole");
        return;
    }
    for (auto _ : state) {
        const bool accepted = parseLines(*current->window, lines);
        benchmark::DoNotOptimize(accepted);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ParseFullImage);

void BM_BuildFullImage(benchmark::State &state)
{
    const auto &lines = fullImageLines();
    // Puts the image into the window again, so the build does not depend on which benchmark ran
    // before.
    parseLines(*current->window, lines);
    for (auto _ : state) {
        const int count = current->window->BuildHexLines();
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_BuildFullImage);

void BM_DecodeRecords(benchmark::State &state)
{
    const auto &lines = fullImageLines();
    for (auto _ : state)
        for (const std::string &line : lines)
            benchmark::DoNotOptimize(decodeHexRecord(line));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_DecodeRecords);

} // namespace

int main(int argc, char *argv[]) { return runBenchmarks(argc, argv, current); }
