// The load of a full image through the row decoding, and the row checking,
// encoding and line building of a save.

#include "BenchMain.h"
#include "app/Reader.h"
#include "support/HexBuilder.h"
#include "support/RowFixtures.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

// 564 lines, the most a PIC image takes: all of program memory (0x2000
// bytes in 496 records of 16 and 32 of 8 bytes), ID, configuration, the
// whole EEPROM in 32 records, a recognised Motorola R/G variant whose 30
// row slots hold turnout codes.
std::vector<std::string> fullImage()
{
    const std::vector<std::string> variant = rowfixtures::redGreenImage(Track::Motorola).lines();
    std::vector<std::uint8_t> rom(0x2000);
    for (int i = 0; i < 0x2000; i += 2) {
        rom[i] = static_cast<std::uint8_t>(i / 2);
        rom[i + 1] = 0x3F & (i / 512);
    }
    // Words 0..2 and 8 as the variant image has them: code 5, Motorola.
    const std::vector<std::pair<int, std::uint16_t>> fixed{
        {0, 0x3005}, {1, 0x3000}, {2, 0x3000}, {8, 0x1C8B}};
    for (const auto &[word, value] : fixed) {
        rom[2 * word] = value & 0xFF;
        rom[2 * word + 1] = value >> 8;
    }
    std::vector<std::uint8_t> ee(256, 0xFF);
    for (int row = 1; row <= 30; ++row) {
        const int e = TFormMain::RowSlot(row);
        ee[e] = 0x03;
        ee[e + 16] = 0x00;
        ee[e + 32] = row % 2 ? 0xC3 : 0x03;
    }

    std::vector<std::string> lines{":020000040000FA"};
    int address = 0;
    for (int record = 0; record < 528; ++record) {
        const int length = record < 496 ? 16 : 8;
        lines.push_back(
            HexBuilder::record(address, 0, {rom.begin() + address, rom.begin() + address + length}));
        address += length;
    }
    lines.push_back(HexBuilder::record(0x4000, 0, {3, 0, 3, 0, 5, 0, 4, 0}));
    lines.push_back(HexBuilder::record(0x400E, 0, {0xCC, 0x01}));
    for (int first = 0; first < 256; first += 8) {
        std::vector<std::uint8_t> data;
        for (int k = 0; k < 8; ++k) {
            data.push_back(ee[first + k]);
            data.push_back(0);
        }
        lines.push_back(HexBuilder::record(0x4200 + 2 * first, 0, data));
    }
    lines.push_back(":00000001FF");
    return lines;
}

struct Bench {
    QTemporaryDir dir;
    ScriptedDialogs dialogs; // a box here would be a fault; none is answered
    std::unique_ptr<TFormMain> window;
    std::string fileName;

    Bench()
    {
        TFormMain::OverrideSettingsFileName(dir.filePath("bench.ini"));
        window = std::make_unique<TFormMain>();
        const std::vector<std::string> lines = fullImage();
        if (lines.size() != 564)
            std::abort();
        fileName = writeTextFile(dir.filePath("full.hex"), lines).toStdString();
    }
};

// Made in main, inside the application's lifetime.
Bench *current = nullptr;
Bench &bench() { return *current; }

void BM_LoadFullImage(benchmark::State &state)
{
    TFormMain &window = *bench().window;
    for (auto _ : state) {
        window.LoadHexFile(bench().fileName);
        benchmark::DoNotOptimize(window.RowAddress);
    }
    if (!window.btn_save->isEnabled() || window.HexLineCount != 564)
        failBenchmark(state, "the load did not run to its end");
}
BENCHMARK(BM_LoadFullImage)->Unit(benchmark::kMillisecond);

void BM_SaveRowsAndLines(benchmark::State &state)
{
    TFormMain &window = *bench().window;
    window.LoadHexFile(bench().fileName);
    int lines = 0;
    for (auto _ : state) {
        if (!window.CheckRows())
            failBenchmark(state, "a row failed its test");
        window.EncodeRows();
        lines = window.BuildHexLines();
        benchmark::DoNotOptimize(lines);
    }
    // The writer packs program memory into 512 records of 16 bytes.
    if (lines != 548)
        failBenchmark(state, "the writer did not give 548 lines");
}
BENCHMARK(BM_SaveRowsAndLines)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[]) { return runBenchmarks(argc, argv, current); }
