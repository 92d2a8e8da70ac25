// Real assembler output through the reader and the writer, checked by an
// independent HEX tool: gpasm (gputils) builds the images, srec_cmp
// (srecord) compares the bytes. Both are part of the test set-up; their
// absence is a failure, not a skip.

#include "platform/TextFile.h"
#include "support/ImageFixtures.h"
#include "support/MainWindowTest.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        result.output = program + ": " + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

QString tool(const char *name, const char *package)
{
    const QString path = QStandardPaths::findExecutable(name);
    EXPECT_FALSE(path.isEmpty()) << name << " not found on PATH: install the Debian package " << package
                                 << " (the README's set-up does)";
    return path;
}

struct Fixture {
    const char *source;  // in tests/fixtures
    int romEnd;          // one past the last program byte
    int eeEnd;           // one past the last EEPROM HEX byte
};

} // namespace

class Interop : public MainWindowTest, public ::testing::WithParamInterface<Fixture> {};

TEST_P(Interop, AssembledImageSurvivesReadAndWrite)
{
    const Fixture fixture = GetParam();
    const QString gpasm = tool("gpasm", "gputils");
    const QString srecCat = tool("srec_cat", "srecord");
    const QString srecCmp = tool("srec_cmp", "srecord");
    ASSERT_FALSE(gpasm.isEmpty() || srecCat.isEmpty() || srecCmp.isEmpty());

    const QString assembled = path("assembled.hex");
    const QString written = path("written.hex");
    const QString expected = path("expected.hex");
    const ToolRun assembly = run(gpasm, {"-a", "inhx32", "-o", assembled,
                                         QStringLiteral(HEXVARNI_FIXTURES "/") + fixture.source});
    ASSERT_EQ(assembly.exitCode, 0) << assembly.output.toStdString();

    ASSERT_TRUE(parseLines(*window, platform::readTextLines(assembled, TFormMain::HexLineMax + 1)));
    EXPECT_EQ(window->RomMaxIndex, fixture.romEnd - 1);
    EXPECT_EQ(window->EeMaxIndex, (fixture.eeEnd - 0x4200) / 2 - 1);
    EXPECT_EQ(window->IdText.size(), 4u);
    EXPECT_EQ(window->ConfigText.size(), 4u);
    const std::vector<std::string> lines = buildLines(*window);
    ASSERT_FALSE(lines.empty());
    writeTextFile(written, lines);
    EXPECT_TRUE(dialogs.requests().empty());

    // Every byte the assembler wrote is in the new file, unchanged.
    const ToolRun kept = run(srecCmp, {assembled, "-intel", written, "-intel", "-crop", "-within", assembled,
                                       "-intel"});
    EXPECT_EQ(kept.exitCode, 0) << kept.output.toStdString();

    // And the new file holds nothing else than the blank fill of the holes:
    // blank words 0x3FFF in program memory, erased bytes FF in the EEPROM.
    const ToolRun filled = run(srecCat, {"-generate", QString::number(0), QString::number(fixture.romEnd),
                                         "-repeat-data", "0xFF", "0x3F", "-exclude", "-within", assembled, "-intel",
                                         assembled, "-intel", "-generate", QString::number(0x4200),
                                         QString::number(fixture.eeEnd), "-repeat-data", "0xFF", "0x00", "-exclude",
                                         "-within", assembled, "-intel", "-o", expected, "-intel"});
    ASSERT_EQ(filled.exitCode, 0) << filled.output.toStdString();
    const ToolRun same = run(srecCmp, {expected, "-intel", written, "-intel"});
    EXPECT_EQ(same.exitCode, 0) << same.output.toStdString();

    // The written file reads back to the same lines.
    const auto rom = window->Hex_ROM;
    ASSERT_TRUE(parseLines(*window, platform::readTextLines(written, TFormMain::HexLineMax + 1)));
    EXPECT_EQ(window->Hex_ROM, rom);
    EXPECT_EQ(buildLines(*window), lines);
}

INSTANTIATE_TEST_SUITE_P(Gpasm, Interop,
                         ::testing::Values(Fixture{"interop_12f629.asm", 0x07FE, 0x4242},
                                           Fixture{"interop_16f684.asm", 0x1000, 0x4390}),
                         [](const ::testing::TestParamInfo<Fixture> &info) {
                             return info.index == 0 ? std::string("Pic12F629") : std::string("Pic16F684");
                         });

// A changed byte must show up as a difference, or the comparison above
// would prove nothing.
using InteropCheck = MainWindowTest;

TEST_F(InteropCheck, ComparisonSeesAChangedByte)
{
    const QString gpasm = tool("gpasm", "gputils");
    const QString srecCmp = tool("srec_cmp", "srecord");
    ASSERT_FALSE(gpasm.isEmpty() || srecCmp.isEmpty());
    const QString assembled = path("assembled.hex");
    const QString written = path("written.hex");
    ASSERT_EQ(run(gpasm, {"-a", "inhx32", "-o", assembled, HEXVARNI_FIXTURES "/interop_12f629.asm"}).exitCode, 0);
    ASSERT_TRUE(parseLines(*window, platform::readTextLines(assembled, TFormMain::HexLineMax + 1)));
    window->Hex_EE[3] = "44";
    writeTextFile(written, buildLines(*window));
    const ToolRun kept = run(srecCmp, {assembled, "-intel", written, "-intel", "-crop", "-within", assembled,
                                       "-intel"});
    EXPECT_NE(kept.exitCode, 0) << kept.output.toStdString();
}
