// The neighbour search and the ">" button in a folder of 1,000 and of
// 10,000 HEX files (small recognised images, names in mixed letter case).

#include "BenchMain.h"
#include "app/Reader.h"
#include "support/InfoFixtures.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Upper-cased, every name reads "DECODER_nnnnn.HEX", so the listing's
// order is the order of the numbers.
QString fileName(int number)
{
    return QStringLiteral("%1_%2.%3")
        .arg(number % 2 ? QStringLiteral("Decoder") : QStringLiteral("decoder"))
        .arg(number, 5, 10, QLatin1Char('0'))
        .arg(number % 3 ? QStringLiteral("hex") : QStringLiteral("HEX"));
}

struct Bench {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormMain> window;
    std::map<int, std::string> folders; // by number of files, with the separator

    Bench()
    {
        TFormMain::OverrideSettingsFileName(dir.filePath("bench.ini"));
        window = std::make_unique<TFormMain>();
    }

    const std::string &folderOf(int files)
    {
        auto found = folders.find(files);
        if (found != folders.end())
            return found->second;
        const QString folder = dir.filePath(QString::number(files));
        QDir().mkpath(folder);
        // Variant 0x8 loads without a question.
        const std::vector<std::string> image = variantImage(0x8).lines();
        for (int i = 0; i < files; ++i)
            writeTextFile(folder + "/" + fileName(i), image);
        return folders[files] = folder.toStdString() + "/";
    }
};

Bench *current = nullptr;

void BM_FindNeighbours(benchmark::State &state)
{
    const int files = static_cast<int>(state.range(0));
    const std::string &folder = current->folderOf(files);
    TFormMain &window = *current->window;
    const int loaded = files / 2;
    const std::string name = folder + fileName(loaded).toStdString();
    for (auto _ : state)
        window.FindNeighbourFiles(name);
    if (window.PrevFileName != folder + fileName(loaded - 1).toStdString()
        || window.NextFileName != folder + fileName(loaded + 1).toStdString())
        failBenchmark(state, "the neighbours are not the files before and after");
}
BENCHMARK(BM_FindNeighbours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on ">": the load of the next file and the search from it.
void BM_NextButton(benchmark::State &state)
{
    const int files = static_cast<int>(state.range(0));
    const std::string &folder = current->folderOf(files);
    TFormMain &window = *current->window;
    window.FindNeighbourFiles(folder + fileName(0).toStdString());
    int at = 0;
    for (auto _ : state) {
        window.btn_next->click();
        at = (at + 1) % files;
    }
    if (!window.btn_save->isEnabled() || window.LastFileName != folder + fileName(at).toStdString()
        || window.NextFileName != folder + fileName((at + 1) % files).toStdString())
        failBenchmark(state, "the button did not step to the next file");
}
BENCHMARK(BM_NextButton)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char *argv[]) { return runBenchmarks(argc, argv, current); }
