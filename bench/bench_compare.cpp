// The info dialog's comparison of a full 16F684 image (2048 program words,
// ID, configuration, 256 EEPROM bytes) with a second file: the same file,
// a file whose every byte differs, and one of 32,000 lines whose program
// records repeat that file's. The dialog is shown, as a user has it. Each run
// counts from the click on the compare button until both memos hold every
// line.

#include "BenchMain.h"
#include "app/Reader.h"
#include "app/info/Dlg_info.h"
#include "support/HexBuilder.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int kWords = 0x800;

// The image, or with every byte complemented within its range, so each
// program byte, EEPROM byte, ID digit and the configuration differ.
HexBuilder fullImage(bool complemented)
{
    // Variant 0x9 (recognised, no parameter page, so the load keeps the
    // image) in DCC format for the 12F629 family.
    const auto word = [](int w) -> std::uint16_t {
        switch (w) {
        case 0: return 0x3009;
        case 1:
        case 2: return 0x3000;
        case 8: return 0x1905;
        case 62: return 0x1060;
        default: return static_cast<std::uint16_t>((w * 0x2F) & 0x3FFF);
        }
    };
    const std::uint16_t wordFlip = complemented ? 0x3FFF : 0;
    const std::uint8_t byteFlip = complemented ? 0xFF : 0;
    HexBuilder hex;
    for (int w = 0; w < kWords; ++w)
        hex.word(w, word(w) ^ wordFlip);
    for (int e = 0; e < 256; ++e)
        hex.eeprom(e, static_cast<std::uint8_t>(((e * 7) & 0xFF) ^ byteFlip));
    return complemented ? hex.id(14, 12, 10, 11).config(0x0033) : hex.id(1, 3, 5, 4).config(0x3FCC);
}

// The complemented file stretched to 32,000 lines: its program records
// over and over, then ID, configuration, EEPROM and the end record.
std::vector<std::string> longFile()
{
    const std::vector<std::string> lines = fullImage(true).lines();
    const auto programBegin = lines.begin() + 1;
    const auto programEnd = programBegin + kWords / 8;
    std::vector<std::string> out{lines.front()};
    const std::size_t tail = static_cast<std::size_t>(lines.end() - programEnd);
    for (auto it = programBegin; out.size() + tail < 32000; it = it + 1 == programEnd ? programBegin : it + 1)
        out.push_back(*it);
    out.insert(out.end(), programEnd, lines.end());
    return out;
}

struct Bench {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormMain> window;
    std::unique_ptr<TfrmInfo> dialog;
    QString equal, different, long32000;

    Bench()
    {
        TFormMain::OverrideSettingsFileName(dir.filePath("bench.ini"));
        window = std::make_unique<TFormMain>();
        equal = fullImage(false).writeTo(dir.filePath("image.hex"));
        different = fullImage(true).writeTo(dir.filePath("different.hex"));
        long32000 = writeTextFile(dir.filePath("long.hex"), longFile());
        window->LoadHexFile(equal.toStdString());
        if (!window->btn_save->isEnabled() || window->RomMaxIndex != 2 * kWords - 1 || window->EeMaxIndex != 255)
            std::abort();
        // Shown as a user sees it: a memo not shown takes no lines.
        dialog = std::make_unique<TfrmInfo>(window.get());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            std::abort();
        QCoreApplication::processEvents();
    }
    ~Bench()
    {
        dialog.reset();
        window.reset();
    }
};

Bench *current = nullptr;

// Program bytes, EEPROM bytes, ID and configuration records that differ.
struct Differences {
    int rom, ee, id, config;
};

// Both memos' line counts for the differences found: the empty first
// EEPROM line, the differences, a blank before the ID and the configuration
// line, a blank before the totals, one total in the EEPROM memo and three in
// the ROM memo.
int eepromMemoLines(const Differences &d) { return 1 + d.ee + 1 + 1; }
int romMemoLines(const Differences &d) { return d.rom + 2 * d.id + 2 * d.config + 1 + 3; }

// expected: the differences worked out by hand; for a file longer than the
// comparison reads, only that every program byte of the records read
// differs.
void compare(benchmark::State &state, const QString &file, int fileLines, std::optional<Differences> expected)
{
    Bench &bench = *current;
    TfrmInfo &dialog = *bench.dialog;
    double longestStep = 0;
    double clickTime = 0;
    Differences found{};
    for (auto _ : state) {
        bench.dialogs.answerOpen(file);
        QElapsedTimer clock;
        clock.start();
        dialog.btn_compare->click();
        clickTime += static_cast<double>(clock.nsecsElapsed());
        found = {dialog.RomDiffCount, dialog.EeDiffCount, dialog.IdDiffCount, dialog.ConfigDiffCount};
        // The event loop's passes until both memos are full; each pass is a
        // moment the dialog could not answer the user.
        while (dialog.Memo1a->document()->blockCount() < eepromMemoLines(found)
               || dialog.Memo3a->document()->blockCount() < romMemoLines(found)) {
            QElapsedTimer step;
            step.start();
            QCoreApplication::processEvents();
            longestStep = std::max(longestStep, static_cast<double>(step.nsecsElapsed()));
            if (clock.elapsed() > 60000) {
                failBenchmark(state, "the memos were not filled within a minute");
                return;
            }
        }
    }
    const bool asExpected = expected ? found.rom == expected->rom && found.ee == expected->ee
                                           && found.id == expected->id && found.config == expected->config
                                     : found.rom > 0 && found.rom % 16 == 0;
    if (!asExpected || dialog.Memo1a->document()->blockCount() != eepromMemoLines(found)
        || dialog.Memo3a->document()->blockCount() != romMemoLines(found)
        || dialog.Memo3a->document()->lastBlock().text()
               != QStringLiteral("%1 gefundene Unterschiede in Config").arg(found.config, 4)) {
        failBenchmark(state, "the comparison did not list what was expected");
        return;
    }
    const int lines = found.rom + found.ee + found.id + found.config;
    state.SetItemsProcessed(state.iterations() * std::max(lines, 1));
    state.counters["file_lines"] = fileLines;
    state.counters["difference_lines"] = lines;
    state.counters["click_ms"] = clickTime / 1e6 / static_cast<double>(state.iterations());
    state.counters["longest_step_ms"] = longestStep / 1e6;
}

void BM_CompareEqualFile(benchmark::State &state) { compare(state, current->equal, 292, Differences{0, 0, 0, 0}); }
BENCHMARK(BM_CompareEqualFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareEveryByteDifferent(benchmark::State &state)
{
    compare(state, current->different, 292, Differences{2 * kWords, 256, 1, 1});
}
BENCHMARK(BM_CompareEveryByteDifferent)->Unit(benchmark::kMillisecond)->UseRealTime();

// 31,964 program records of 16 bytes that all differ, then ID,
// configuration and EEPROM; the comparison may read only the first part.
void BM_Compare32000Lines(benchmark::State &state) { compare(state, current->long32000, 32000, std::nullopt); }
BENCHMARK(BM_Compare32000Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char *argv[]) { return runBenchmarks(argc, argv, current); }
