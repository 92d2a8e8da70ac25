// The servo page's curve (.cur) and setup (.set) files: the line codec, and
// the four file buttons in the real window, through the scripted dialogs,
// checking the files' bytes, the working copy and the messages.

#include "support/ServoAddressFixtures.h"

#include "pages/Frame_morv.h"
#include "pages/Frame_morv_adr.h"
#include "pages/ServoFiles.h"
#include "pages/ServoTable.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QTest>

#include <string>
#include <vector>

using namespace servofiles;
using platform::MsgButton;

namespace
{

std::vector<std::string> numberLines(int count, int first = 0)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string((first + i) % 256));
    return lines;
}

// Every line gets its CR LF, the last one too, so the result can be compared with the saved file
// byte for byte.
std::string crlfText(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

TEST(ServoFileCodec, ACurveFileHoldsThePointsUpToTheCount)
{
    ServoTable table;
    CurveRecord record = table.record(2);
    // This fills all 128 entries of the record, the count entry included, so setCount has to come
    // afterwards, inside the loop over the cases.
    for (int i = 0; i < 128; ++i)
        record[i] = i;
    // 0x80 | 40 is 168: bit 7 carries the relay and the low seven bits the height.
    record[3] = 0x80 | 40;
    // The number of lines follows the count but stays within 1 to 100: a count of 150 gives 100
    // lines, and 0 or -4 still gives one.
    const struct {
        int count, lines;
    } cases[] = {{10, 10}, {1, 1}, {100, 100}, {0, 1}, {150, 100}, {-4, 1}};
    for (const auto &c : cases) {
        record.setCount(c.count);
        const std::vector<std::string> lines = curveLines(record);
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.count;
        EXPECT_EQ(lines[0], "0");
        // The cases with a single line have no lines[3] to look at.
        if (c.lines > 3) {
            EXPECT_EQ(lines[3], "168"); // the relay bit stays in the value
        }
    }
}

TEST(ServoFileCodec, ASetupFileInterleavesTheTwoHalves)
{
    ServoTable table;
    for (int i = 0; i < 256; ++i) {
        table.HalfA[i] = i;
        table.HalfB[i] = 255 - i;
    }
    const std::vector<std::string> lines = setupLines(table);
    ASSERT_EQ(lines.size(), 512u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(lines[2 * i], std::to_string(i));
        EXPECT_EQ(lines[2 * i + 1], std::to_string(255 - i));
    }
    // Record 2 (half A from 128) lies in the second half of the file.
    EXPECT_EQ(lines[256], "128");
}

// A number outside 0 to 255 is limited, but text that is no 32-bit integer makes its line bad. So
// "300" reads as 255 and "-5" as 0, while "4294967296" is refused. A bad line leaves no points at
// all, even when good lines come before it.
TEST(ServoFileCodec, ReadingACurveFile)
{
    std::vector<std::string> long120 = numberLines(120);
    long120[110] = "x"; // beyond the lines used
    std::vector<std::string> bad5 = numberLines(10);
    bad5[5] = "12x";
    const struct {
        const char *name;
        std::vector<std::string> lines;
        bool truncated;
        std::vector<int> points;
        std::optional<int> badLine;
    } cases[] = {
        {"values", {"1", "+2", "300", "-5", "128"}, false, {1, 2, 255, 0, 128}, std::nullopt},
        {"empty file", {}, false, {}, std::nullopt},
        {"120 lines", long120, true, [] { std::vector<int> v; for (int i = 0; i < 100; ++i) v.push_back(i); return v; }(), std::nullopt},
        {"line 5 not a number", bad5, false, {}, 5},
        {"empty line", {"7", "", "9"}, false, {}, 1},
        {"fraction", {"7,5"}, false, {}, 0},
        {"hex", {"$1F"}, false, {}, 0},
        {"too large for 32 bits", {"4294967296"}, false, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second member lists the indices of lines that were too long to be held; it is empty
        // here, so the text alone decides.
        const CurveFileContent content = readCurveLines({c.lines, {}});
        EXPECT_EQ(content.truncated, c.truncated);
        EXPECT_EQ(content.points, c.points);
        EXPECT_EQ(content.badLine, c.badLine);
    }
}

TEST(ServoFileCodec, ALineTooLongToBeHeldIsBadWhateverItsCutTextReads)
{
    // Each long line's kept text alone would read as the number 0.
    const std::string cut(4096, '0');
    const struct {
        const char *name;
        platform::TextLines file;
        std::optional<int> badLine;
    } curves[] = {
        {"line 2 of 4", {{"1", "2", cut, "4"}, {2}}, 2},
        {"a bad line before it", {{"1", "x", cut}, {2}}, 1},
        {"beyond the 100 lines used", {numberLines(101), {100}}, std::nullopt},
    };
    for (const auto &c : curves) {
        SCOPED_TRACE(c.name);
        const CurveFileContent content = readCurveLines(c.file);
        EXPECT_EQ(content.badLine, c.badLine);
        // A bad line gives no points; otherwise the first 100 of the 101 lines are used.
        EXPECT_EQ(content.points.size(), c.badLine ? 0u : 100u);
    }

    std::vector<std::string> setup = numberLines(512);
    setup[81] = cut;
    // The same text is read twice: with index 81 listed the file is refused, without it the zeros
    // read as 0 and all 256 pairs come out. The list is therefore what marks the line as bad.
    EXPECT_EQ(readSetupLines({setup, {81}}).badLine, 81);
    EXPECT_TRUE(readSetupLines({setup, {81}}).pairs.empty());
    EXPECT_EQ(readSetupLines({setup, {}}).pairs.size(), 256u);
    setup.push_back("1");
    EXPECT_TRUE(readSetupLines({setup, {81}}).tooManyLines);
}

TEST(ServoFileCodec, ReadingASetupFile)
{
    std::vector<std::string> bad7 = numberLines(512);
    bad7[7] = "a";
    std::vector<std::string> bad6 = numberLines(512);
    bad6[6] = "a";
    std::vector<std::string> bad511 = numberLines(512);
    bad511[511] = "";
    // A file that ends early is reported like a bad line, with the number of the first line it
    // lacks. With 511 lines, counted from 0 to 510, that is 511; for an empty file it is 0. Too
    // many lines is a separate result without a bad line.
    const struct {
        const char *name;
        std::vector<std::string> lines;
        bool tooMany;
        int pairs;
        std::optional<int> badLine;
    } cases[] = {
        {"512 lines", numberLines(512), false, 256, std::nullopt},
        {"511 lines: line 511 missing", numberLines(511), false, 0, 511},
        {"510 lines", numberLines(510), false, 0, 510},
        {"513 lines", numberLines(513), true, 0, std::nullopt},
        {"300 lines", numberLines(300), false, 0, 300},
        {"301 lines", numberLines(301), false, 0, 301},
        {"empty", {}, false, 0, 0},
        {"second line of pair 3 bad", bad7, false, 0, 7},
        {"first line of pair 3 bad", bad6, false, 0, 6},
        {"last line bad", bad511, false, 0, 511},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SetupFileContent content = readSetupLines({c.lines, {}});
        EXPECT_EQ(content.tooManyLines, c.tooMany);
        EXPECT_EQ(static_cast<int>(content.pairs.size()), c.pairs);
        EXPECT_EQ(content.badLine, c.badLine);
    }
    std::vector<std::string> odd = numberLines(512);
    odd[0] = "1";
    odd[1] = "-7";
    odd[2] = "999";
    odd[3] = "0";
    const SetupFileContent values = readSetupLines({odd, {}});
    ASSERT_EQ(values.pairs.size(), 256u);
    EXPECT_EQ(values.pairs[0], std::make_pair(1, 0));
    EXPECT_EQ(values.pairs[1], std::make_pair(255, 0));
    EXPECT_EQ(values.pairs[255], std::make_pair(254, 255));
}

namespace
{

const char *const kCurveFilter = "CUR|*.cur|TXT|*.txt|*.*|*.*";
const char *const kSetupFilter = "SET|*.set|TXT|*.txt|*.*|*.*";

class ServoFiles : public ServoPageTest
{
protected:
    TFrameMorv &page() const { return *window->FrameMorv1; }
    // The record refers to the page's table instead of copying it, so a test that writes
    // record(1)[0] = 127 changes the page's working copy, past the edits and their handlers.
    CurveRecord record(int k) const { return page().ServoTable.record(k); }
    // The apply button is enabled while the page holds changes that are not yet in the image, so
    // the tests use it as the sign of an unapplied edit.
    bool applyEnabled() const { return page().servo_btn_uebernehmen->isEnabled(); }

    // A servo decoder whose curve 1 has ten points i x 10, point 3 with the
    // relay on; curve 2 five points.
    HexBuilder firmware() const
    {
        // Curve 1's count is not set here; the tests rely on servoFirmware giving it 10. The
        // points reach 90 at most, so the relay bit never overlaps a height, and point 3 becomes
        // 30 | 0x80 = 158, or 9E in hex.
        HexBuilder hex = servoFirmware(0xD3);
        for (int i = 0; i < 10; ++i)
            setServoEntry(hex, 1, i, static_cast<std::uint8_t>(i * 10 | (i == 3 ? 0x80 : 0)));
        setServoEntry(hex, 2, 101, 5);
        // All 100 points get 99, also those past the count of five, so a loaded point can be told
        // from one that was kept.
        for (int i = 0; i < 100; ++i)
            setServoEntry(hex, 2, i, 99);
        return hex;
    }

    void expectWarning(const std::string &text) const
    {
        // Exactly one message must have been shown. The assertion stops this method before
        // texts[0] is read from an empty list, but the calling test goes on.
        const std::vector<QString> texts = dialogs.messages();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].toStdString(), text);
        // The recorded requests also hold the file dialogs, which have no icon or buttons to
        // compare.
        for (const DialogRequest &r : dialogs.requests())
            if (r.kind == DialogRequest::Kind::Message) {
                EXPECT_EQ(r.icon, platform::MsgIcon::Warning);
                EXPECT_EQ(r.buttons, platform::MsgButtons::Cancel);
            }
    }

    // Loads a file of these lines; a warning expected is answered Cancel.
    void loadCurve(const std::vector<std::string> &lines, bool warned = false)
    {
        // The answers have to be queued before the click, because the dialogs open and are
        // answered while click() runs.
        dialogs.answerOpen(writeTextFile(path("in.cur"), lines));
        if (warned)
            dialogs.answerMessage(MsgButton::Cancel);
        page().servo_load_1->click();
    }
    void loadSetup(const std::vector<std::string> &lines, bool warned = false)
    {
        // The same order holds here: file name first, then the answer to the warning, then the
        // click that uses them.
        dialogs.answerOpen(writeTextFile(path("in.set"), lines));
        if (warned)
            dialogs.answerMessage(MsgButton::Cancel);
        page().servo_load_all->click();
    }
};

} // namespace

TEST_F(ServoFiles, SavesTheSelectedCurveAndLoadsItIntoAnother)
{
    load(firmware());
    // The name has no extension, so the file is expected under the dialog's default one, as
    // kurve.CUR.
    dialogs.answerSave(path("kurve"));
    page().servo_save_1->click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].filter, kCurveFilter);
    EXPECT_EQ(dialogs.requests()[0].defaultExt, "CUR");
    EXPECT_EQ(readFileBytes(path("kurve.CUR")), "0\r\n10\r\n20\r\n158\r\n40\r\n50\r\n60\r\n70\r\n80\r\n90\r\n");
    EXPECT_FALSE(applyEnabled());

    // Loading acts on the selected curve, so curve 2 has to be chosen before the click.
    page().servo_rad_a2->setChecked(true);
    dialogs.answerOpen(path("kurve.CUR"));
    page().servo_load_1->click();
    EXPECT_EQ(dialogs.requests().back().filter, kCurveFilter);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(record(2)[i], record(1)[i]) << i;
    EXPECT_EQ(record(2)[10], 99); // beyond the file's points: kept
    EXPECT_EQ(record(2).count(), 10);
    EXPECT_EQ(page().edt_Anzahl->text(), "10");
    EXPECT_TRUE(applyEnabled());
    // Only the working copy: the image waits for the apply.
    EXPECT_EQ(window->Hex_ROM[2 * servoEntryWord(2, 3)], "63");
    // The image keeps two hex strings for each word, the low byte first. Point 3 changes from "63"
    // (99) to "9E" (158, relay on), and the count entry 101 becomes "0A" for ten points.
    page().servo_btn_uebernehmen->click();
    EXPECT_EQ(window->Hex_ROM[2 * servoEntryWord(2, 3)], "9E");
    EXPECT_EQ(window->Hex_ROM[2 * servoEntryWord(2, 101)], "0A");
}

TEST_F(ServoFiles, SavingWritesTheUnappliedWorkingCopyAndCancelWritesNothing)
{
    load(firmware());
    // These writes reach the table without passing through the edits. With the count at 2, the
    // file holds point 0 as changed and point 1 with its loaded value 10.
    record(1)[0] = 127;
    record(1).setCount(2);
    dialogs.answerSave(path("edit.cur"));
    page().servo_save_1->click();
    EXPECT_EQ(readFileBytes(path("edit.cur")), "127\r\n10\r\n");

    // An existing file is asked about before it is replaced, also before
    // any HEX file was saved.
    record(1)[1] = 11;
    // One click uses all four answers: No to replacing the file brings the save dialog back, and
    // the second round ends with Yes. That is why the same question is recorded twice.
    dialogs.answerSave(path("edit.cur")).answerMessage(MsgButton::No).answerSave(path("edit.cur"))
        .answerMessage(MsgButton::Yes);
    page().servo_save_1->click();
    EXPECT_EQ(dialogs.messages(), (std::vector<QString>{platform::overwriteQuestion(path("edit.cur")),
                                                        platform::overwriteQuestion(path("edit.cur"))}));
    EXPECT_EQ(readFileBytes(path("edit.cur")), "127\r\n11\r\n");

    dialogs.cancelSave().cancelSave().cancelOpen().cancelOpen();
    page().servo_save_1->click();
    page().servo_save_all->click();
    // A copy taken between the saves and the loads, against which the two cancelled loads are
    // compared.
    const ::ServoTable before = page().ServoTable;
    page().servo_load_1->click();
    page().servo_load_all->click();
    EXPECT_EQ(page().ServoTable, before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // servo.hex, edit.cur
}

TEST_F(ServoFiles, TheSetupFileRestoresTheWholeTable)
{
    HexBuilder hex = firmware();
    // Each record gets its own flags, count, stretch and switch mask, so a record restored to the
    // wrong place would be noticed. Curve 1 gets the count 21 and the stretch 151 that the edits
    // must show later.
    const std::uint8_t flags[4] = {0x42, 0x04, 0x40, 0x80};
    for (int k = 1; k <= 4; ++k) {
        setServoEntry(hex, k, 100, flags[k - 1]);
        setServoEntry(hex, k, 101, static_cast<std::uint8_t>(20 + k));
        setServoEntry(hex, k, 102, static_cast<std::uint8_t>(150 + k));
        setServoEntry(hex, k, 110, static_cast<std::uint8_t>(1 << k));
        setServoEntry(hex, k, 127, 0xFF);
    }
    setServoEntry(hex, 1, 103, 0x12); // address 1: Servo 2, Start Loop
    setServoEntry(hex, 4, 107, 0x84); // address 8: Kurve 4, Relais 3
    load(hex);
    const ::ServoTable saved = page().ServoTable;

    dialogs.answerSave(path("anlage"));
    page().servo_save_all->click();
    EXPECT_EQ(dialogs.requests()[0].filter, kSetupFilter);
    EXPECT_EQ(dialogs.requests()[0].defaultExt, "SET");
    const std::string text = readFileBytes(path("anlage.SET"));
    EXPECT_EQ(text, crlfText(setupLines(saved)));
    EXPECT_TRUE(text.starts_with("0\r\n0\r\n10\r\n0\r\n20\r\n")) << text.substr(0, 20); // records 1 and 3 interleaved

    // Into another image's page.
    load(servoFirmware(0xD3), "blank.hex");
    // The blank image has to differ first; otherwise the later comparison would hold without the
    // load doing anything.
    ASSERT_NE(page().ServoTable, saved);
    dialogs.answerOpen(path("anlage.SET"));
    page().servo_load_all->click();
    EXPECT_EQ(page().ServoTable, saved);
    EXPECT_TRUE(applyEnabled());
    EXPECT_EQ(page().edt_Anzahl->text(), "21");
    EXPECT_EQ(page().edt_stretch->text(), "151");
    // The address page shows the loaded values.
    TFrameMorvAdr &adr = *window->FrameMorvAdr1;
    EXPECT_EQ(adr.ServoCombo[0]->currentText(), "Servo 2");
    EXPECT_EQ(adr.ActionCombo[0]->currentText(), "Start Loop");
    EXPECT_EQ(adr.CurveCombo[7]->currentText(), "Kurve 4");
    EXPECT_EQ(adr.RelaisCombo[7]->currentText(), "Relais 3");
    EXPECT_TRUE(adr.cbx_no_ir_3->isChecked());
    EXPECT_FALSE(adr.cbx_v_off_3->isChecked());

    // The argument true answers Yes to the question about unapplied edits. Half A is written to
    // the words from 0x500 and half B to those from 0x600, in the low bytes; the high bytes keep
    // the 0x34 of the image.
    const std::vector<int> bytes = saveAndReadBytes("restored.hex", true);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(bytes[2 * (0x500 + i)], saved.HalfA[i]) << i;
        ASSERT_EQ(bytes[2 * (0x600 + i)], saved.HalfB[i]) << i;
        ASSERT_EQ(bytes[2 * (0x500 + i) + 1], 0x34) << i;
    }
    EXPECT_TRUE(dialogs.exceptions().empty());
}

TEST_F(ServoFiles, ALongCurveFileUsesItsFirstHundredLines)
{
    load(firmware());
    loadCurve(numberLines(120, 5), true);
    expectWarning("Nur die ersten 100 Zeilen dieses File werden verwendet");
    EXPECT_EQ(record(1)[0], 5);
    EXPECT_EQ(record(1)[99], 104);
    EXPECT_EQ(record(1).count(), 100);
    EXPECT_EQ(page().edt_Anzahl->text(), "100");
    EXPECT_TRUE(applyEnabled());
}

TEST_F(ServoFiles, ABadCurveLineRefusesTheWholeFile)
{
    std::vector<std::string> long120 = numberLines(120, 3);
    long120[50] = "5 5";
    const struct {
        const char *name;
        std::vector<std::string> lines;
        std::vector<QString> messages;
    } cases[] = {
        {"line 5", {"1", "2", "300", "4", "5", "12x", "7"},
         {QString::fromUtf8("Dieses File enthält ungültige Zeichen (kein Zahlenwert) in Zeile 5")}},
        {"line 50 of 120",
         long120,
         {QString::fromUtf8("Nur die ersten 100 Zeilen dieses File werden verwendet"),
          QString::fromUtf8("Dieses File enthält ungültige Zeichen (kein Zahlenwert) in Zeile 50")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        load(firmware());
        // Removes what the load recorded, so that the messages compared below are those of the
        // curve file alone.
        dialogs.clearRecorded();
        const ::ServoTable before = page().ServoTable;
        dialogs.answerOpen(writeTextFile(path("in.cur"), c.lines));
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            dialogs.answerMessage(MsgButton::Cancel);
        page().servo_load_1->click();
        EXPECT_EQ(dialogs.messages(), c.messages);
        EXPECT_EQ(page().ServoTable, before);
        EXPECT_EQ(page().edt_Anzahl->text(), "10");
        EXPECT_FALSE(applyEnabled());

        // A later edit applies the edit alone: the image keeps its points.
        page().edt_stretch->selectAll();
        QTest::keyClicks(page().edt_stretch, "20");
        page().servo_btn_uebernehmen->click();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(window->Hex_ROM[2 * servoEntryWord(1, i)], QString::asprintf("%02X", i * 10 | (i == 3 ? 0x80 : 0)).toStdString()) << i;
        EXPECT_EQ(window->Hex_ROM[2 * servoEntryWord(1, 102)], "14");
    }
}

TEST_F(ServoFiles, AnEmptyCurveFileLeavesOnePoint)
{
    load(firmware());
    // A file without lines is no error: no message appears and the curve counts as changed.
    loadCurve({});
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(record(1)[0], 0);
    EXPECT_EQ(record(1).count(), 1); // the count edit holds it to 1..100
    EXPECT_TRUE(applyEnabled());
}

TEST_F(ServoFiles, ASetupFileWithTooManyLinesIsRefusedWhole)
{
    load(firmware());
    const ::ServoTable before = page().ServoTable;
    loadSetup(numberLines(513), true);
    expectWarning("Dieses File hat zu viele Zeilen (max. 512)");
    EXPECT_EQ(page().ServoTable, before);
    EXPECT_FALSE(applyEnabled());
}

TEST_F(ServoFiles, AShortOrBadSetupFileIsRefusedWholeAndNamesItsFirstBadLine)
{
    const struct {
        int lines;
        int badLine; // 0: none, the file is short
        int named;
    } cases[] = {
        {511, 0, 511}, {510, 0, 510}, {300, 0, 300}, {1, 0, 1}, {512, 81, 81}, {512, 80, 80}, {512, 511, 511},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " " << c.badLine);
        // Each pass loads under a new name, and n has already moved on when the saved file is
        // named below: servo0.hex goes with after1.hex.
        load(firmware(), QString("servo%1.hex").arg(n++));
        dialogs.clearRecorded();
        const ::ServoTable before = page().ServoTable;
        // "200" is a valid number, so the short length or the emptied line is the one reason for
        // the refusal.
        std::vector<std::string> lines(c.lines, "200");
        if (c.badLine > 0)
            lines[c.badLine] = "";
        loadSetup(lines, true);
        expectWarning("Dieses File enthält ungültige Zeichen (kein Zahlenwert) in Zeile " + std::to_string(c.named));
        EXPECT_EQ(page().ServoTable, before);
        EXPECT_FALSE(applyEnabled());
        EXPECT_EQ(page().edt_Anzahl->text(), "10"); // nothing redrawn or refilled

        // Yes to the save's question after a later edit writes the image's
        // table with that edit alone.
        page().edt_stretch->selectAll();
        QTest::keyClicks(page().edt_stretch, "20");
        const std::vector<int> bytes = saveAndReadBytes(QString("after%1.hex").arg(n), true);
        for (int i = 0; i < 256; ++i) {
            // Entry 102 of half A is curve 1's stretch, the one value that was typed; all other
            // entries must equal the table from before the load.
            const int expectedA = i == 102 ? 20 : before.HalfA[i];
            ASSERT_EQ(bytes[2 * (0x500 + i)], expectedA) << i;
            ASSERT_EQ(bytes[2 * (0x600 + i)], before.HalfB[i]) << i;
        }
    }
}

TEST_F(ServoFiles, AFileThatCannotBeReadOrWrittenIsReportedAndChangesNothing)
{
    load(firmware());
    const ::ServoTable before = page().ServoTable;
    // Each of the three clicks must raise one exception: two for files that do not exist and one
    // for a file in a folder that does not exist.
    dialogs.answerOpen(path("missing.cur")).expectException();
    page().servo_load_1->click();
    dialogs.answerOpen(path("missing.set")).expectException();
    page().servo_load_all->click();
    EXPECT_EQ(page().ServoTable, before);
    EXPECT_FALSE(applyEnabled());

    dialogs.answerSave(path("no/such/folder/k.cur")).expectException();
    page().servo_save_1->click();
    EXPECT_EQ(dialogs.exceptions().size(), 3u);
    EXPECT_FALSE(QFile::exists(path("no/such/folder/k.cur")));
}
