// The info dialog: the dumps of the image and the comparison with a second
// HEX file, and the "HEX Info" button that shows it.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include "app/info/Dlg_info.h"
#include "app/info/InfoText.h"
#include "catalogue/VariantCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <stdexcept>

// Lets GoogleTest print a QString as text when a comparison fails. It is found through the
// argument's namespace, so it has to stay outside the unnamed namespace below.
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Recognised, without a parameter page, so a load leaves the image as the
// file holds it.
constexpr int kPlainVariant = 0x9;

// The image the comparisons start from.
HexBuilder baseImage()
{
    // Returned by value, so a test can alter its builder without touching another's. A word
    // address is half the byte address, low byte first: word 0x20 = 0x1234 puts 34 at byte 0x40
    // and 12 at 0x41.
    HexBuilder hex = variantImage(kPlainVariant);
    hex.words(0x20, {0x1234, 0x2A05, 0x0008});
    hex.word(0x100, 0x3FFF);
    hex.eepromBytes(0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x05, 0x05, 0x0C});
    hex.eeprom(0x1F, 0x77);
    return hex;
}

// The EEPROM memo opens with an empty line even when nothing differs; the ROM memo has no such
// line. The single space is the separator before the totals.
const QStringList kNoDifferencesEe{"", " ", "   0 gefundene Unterschiede im EEprom"};
const QStringList kNoDifferencesRom{" ", "   0 gefundene Unterschiede im ROM", "   0 gefundene Unterschiede in ID",
                                    "   0 gefundene Unterschiede in Config"};

} // namespace

class InfoDialogFill : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        resetImage(*window);
    }
};

TEST_F(InfoDialogFill, DumpsA128ByteEepromInEightLines)
{
    // Each byte holds its own index, so a misplaced byte is visible in the dump. At 16 bytes a
    // line, 128 bytes make 8 lines.
    for (int i = 0; i < 128; ++i)
        putEe(*window, i, window->HexByteText[i]);
    TfrmInfo dialog(window.get());
    const QStringList lines = dialog.eepromLines();
    ASSERT_EQ(lines.size(), 8);
    // The first line has a space after its address, the following ones a colon; both forms are
    // part of the expected text.
    EXPECT_EQ(lines[0], "0x000 0001.0203.0405.0607 0809.0A0B.0C0D.0E0F");
    EXPECT_EQ(lines[1], "0x010:1011.1213.1415.1617 1819.1A1B.1C1D.1E1F");
    EXPECT_EQ(lines[7], "0x070:7071.7273.7475.7677 7879.7A7B.7C7D.7E7F");
}

TEST_F(InfoDialogFill, DumpsA2048ByteProgramMemoryInBlocksOfSixteenLines)
{
    // The highest index written sets the size: 2047 gives 2048 bytes, and the lower writes that
    // follow do not reduce it. The value 3F equals the reset content of an odd byte, so the dump
    // itself stays unchanged there.
    putRom(*window, 2047, "3F");
    putRom(*window, 0, "01");
    putRom(*window, 1, "30");
    putRom(*window, 0x102, "AB");
    window->ConfigText = "CC01";
    window->IdText = "1354";
    TfrmInfo dialog(window.get());

    EXPECT_EQ(dialog.windowTitle(), "HEX File Information");
    EXPECT_EQ(dialog.size(), QSize(978, 662));
    EXPECT_EQ(dialog.edt_config->text(), "CC01");
    EXPECT_EQ(dialog.edt_ID->text(), "1354");
    EXPECT_FALSE(dialog.edt_ID->isEnabled());
    EXPECT_EQ(dialog.lbl_anzahl->text(), "Anzahl ROM Bytes:2048");

    const QStringList lines = dialog.romLines();
    // 2048 / 16 = 128 lines in 8 blocks, with a " " line between blocks but none after the last,
    // hence 7 more.
    ASSERT_EQ(lines.size(), 128 + 7);
    EXPECT_EQ(lines[0], "0x0000/$0000: 0130.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
    EXPECT_EQ(lines[1], "0x0010/$0008: FF3F.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
    EXPECT_EQ(lines[15], "0x00F0/$0078: FF3F.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
    EXPECT_EQ(lines[16], " ");
    // The separator at index 16 shifts the second block by one. The address after the slash is the
    // word address, 0x0100 / 2 = 0x0080, and byte 0x102 is the third on the line.
    EXPECT_EQ(lines[17], "0x0100/$0080: FF3F.AB3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
    EXPECT_EQ(lines[33], " ");
    EXPECT_EQ(lines[34], "0x0200/$0100: FF3F.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
    EXPECT_EQ(lines.last(), "0x07F0/$03F8: FF3F.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
    EXPECT_EQ(lines.count(" "), 7);
}

TEST_F(InfoDialogFill, TheDumpsStandInTheMemosWhenTheDialogShows)
{
    // Before its first paint: no pass of the event loop between.
    putRom(*window, 2047, "3F");
    putEe(*window, 255, "FF");
    TfrmInfo dialog(window.get());
    dialog.show();
    EXPECT_EQ(dialog.Memo3a->document()->blockCount(), 128 + 7);
    EXPECT_EQ(dialog.Memo1a->document()->blockCount(), 16);
    EXPECT_EQ(dialog.Memo3a->document()->lastBlock().text(),
              "0x07F0/$03F8: FF3F.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F");
}

TEST_F(InfoDialogFill, ALastLineMayBeShorter)
{
    // Indices 0 to 20 are 21 bytes: one full line and five bytes, so the last pair is left half
    // filled.
    for (int i = 0; i <= 20; ++i)
        putEe(*window, i, window->HexByteText[i]);
    // FF is already the reset value at this even index; the write serves to raise the count to
    // 0x18 + 1 = 25, which is 16 + 9.
    putRom(*window, 0x18, "FF"); // 25 bytes
    TfrmInfo dialog(window.get());
    EXPECT_EQ(dialog.eepromLines(),
              (QStringList{"0x000 0001.0203.0405.0607 0809.0A0B.0C0D.0E0F", "0x010:1011.1213.14"}));
    EXPECT_EQ(dialog.romLines(), (QStringList{"0x0000/$0000: FF3F.FF3F.FF3F.FF3F FF3F.FF3F.FF3F.FF3F",
                                              "0x0010/$0008: FF3F.FF3F.FF3F.FF3F FF"}));
    EXPECT_EQ(dialog.lbl_anzahl->text(), "Anzahl ROM Bytes:25");
}

TEST(InfoText, DifferenceLinesAndTotals)
{
    // The byte address comes first and its half after the slash. The two values are inserted as
    // given, while EEPROM addresses are printed in lower case with two digits.
    EXPECT_EQ(infotext::romDifference(0x40, "34", "35"), "ROM 0x0040/$0020:  File1:0x34 - File2:0x35");
    EXPECT_EQ(infotext::eepromDifference(10, "05", "06"), "EE0x0a: File1:0x05 - File2:0x06");
    EXPECT_EQ(infotext::eepromDifference(0, "05", "06"), "EE0x00: File1:0x05 - File2:0x06");
    EXPECT_EQ(infotext::eepromDifference(0x1F, "77", "78"), "EE0x1f: File1:0x77 - File2:0x78");
    EXPECT_EQ(infotext::eepromDifference(255, "FF", "00"), "EE0xff: File1:0xFF - File2:0x00");
    // Totals are padded to four places; a longer number such as 12345 is written in full and not
    // cut.
    EXPECT_EQ(infotext::idTotal(7), "   7 gefundene Unterschiede in ID");
    EXPECT_EQ(infotext::romTotal(12345), "12345 gefundene Unterschiede im ROM");
}

TEST(InfoText, ADumpStopsAtARefusedByteAndDropsItsLine)
{
    // "error" is the text the window's getters return for a refused index. Index 20 lies in the
    // second line (16 to 31), so the four good bytes before it are lost with that line and just
    // the first remains.
    const auto reader = [](int index) { return index == 20 ? std::string("error") : std::string("AA"); };
    EXPECT_EQ(infotext::eepromDump(reader, 40),
              (std::vector<std::string>{"0x000 AAAA.AAAA.AAAA.AAAA AAAA.AAAA.AAAA.AAAA"}));
    // 0x30 bytes would fill three lines; the stop in the second leaves one.
    EXPECT_EQ(infotext::romDump(reader, 0x30).size(), 1u);
}

class InfoCompare : public MainWindowTest {
protected:
    // The asserts guard the premises of the comparisons: a variant without a page, so the load
    // does not alter the image, an enabled save button after the load, and no box. The last
    // matters because tests count the recorded requests.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const VariantEntry *entry = findVariant(kPlainVariant);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->page, kNoPage);
        loaded = baseImage().writeTo(path("loaded.hex"));
        window->LoadHexFile(loaded.toStdString());
        ASSERT_TRUE(window->btn_save->isEnabled());
        ASSERT_TRUE(dialogs.requests().empty());
        dialog = std::make_unique<TfrmInfo>(window.get());
    }

    // The dialog belongs to the window: free it first.
    void TearDown() override
    {
        // A Qt parent deletes its children. If the window went first, the unique_ptr would be left
        // holding a deleted dialog and free it again.
        dialog.reset();
        MainWindowTest::TearDown();
    }

    // The second file is chosen; a record error's box is answered with OK.
    void compareWith(const QString &file, bool withRecordError = false)
    {
        // Both answers must be queued before the click, because click() runs the whole comparison
        // before it returns. The file choice comes first, as the record error can arise only once
        // the file is read.
        dialogs.answerOpen(file);
        if (withRecordError)
            dialogs.answerMessage(platform::MsgButton::Ok);
        dialog->btn_compare->click();
    }

    QString loaded;
    std::unique_ptr<TfrmInfo> dialog;
};

TEST_F(InfoCompare, TheImageMatchesItsOwnFile)
{
    compareWith(loaded);
    EXPECT_EQ(dialog->eepromLines(), kNoDifferencesEe);
    EXPECT_EQ(dialog->romLines(), kNoDifferencesRom);
    EXPECT_EQ(dialog->StatusBar1->panelText(0), "File 1 = " + loaded);
    EXPECT_EQ(dialog->StatusBar1->panelText(1), "File 2 = " + loaded);
    // The one request is the file choice, so a comparison without differences brings up no box of
    // its own.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].filter, "HEX|*.hex|TXT|*.txt|*.*|*.*");

    // In lower case it is still the same image; a second run starts afresh.
    compareWith(baseImage().lowerCase().writeTo(path("lower.hex")));
    EXPECT_EQ(dialog->eepromLines(), kNoDifferencesEe);
    EXPECT_EQ(dialog->romLines(), kNoDifferencesRom);
    // The line is expected in upper case although the file was written in lower case.
    EXPECT_EQ(dialog->CompareLines[0], ":020000040000FA");
}

TEST_F(InfoCompare, ListsEveryDifferenceWithTheImageAsFileOne)
{
    HexBuilder other = baseImage();
    // 0x1234 to 0x1235 changes the low byte at 0x40, and 0x0008 to 0x0108 the high byte at 0x45,
    // so two changed words give two ROM lines. Each EEPROM change likewise affects one byte.
    other.word(0x20, 0x1235).word(0x22, 0x0108);
    other.eeprom(10, 0x06).eeprom(0x1F, 0x78);
    other.id(1, 3, 5, 5).config(0x3F84);
    compareWith(other.writeTo(path("other.hex")));

    EXPECT_EQ(dialog->eepromLines(), (QStringList{"", "EE0x0a: File1:0x05 - File2:0x06",
                                                  "EE0x1f: File1:0x77 - File2:0x78", " ",
                                                  "   2 gefundene Unterschiede im EEprom"}));
    // The ID and CONFIG lines each bring their own separator, so both go when nothing differs.
    // CONFIG is shown low byte first: 0x3F84 appears as 843F.
    EXPECT_EQ(dialog->romLines(), (QStringList{"ROM 0x0040/$0020:  File1:0x34 - File2:0x35",
                                               "ROM 0x0045/$0022:  File1:0x00 - File2:0x01", " ",
                                               "ID: File1:0x1354 - File2:0x1355", " ",
                                               "CONFIG: File1:0xCC3F - File2:0x843F", " ",
                                               "   2 gefundene Unterschiede im ROM",
                                               "   1 gefundene Unterschiede in ID",
                                               "   1 gefundene Unterschiede in Config"}));
    // ID and CONFIG differences have totals of their own and do not enter the ROM count.
    EXPECT_EQ(dialog->RomDiffCount, 2);
    EXPECT_EQ(dialog->EeDiffCount, 2);
}

TEST_F(InfoCompare, BytesNoRecordCoversAreNotCompared)
{
    // No ID record, no EEPROM beyond byte 0, program memory only to word 3.
    const std::vector<std::string> lines = {":020000040000FA", HexBuilder::record(0x0000, 0, {0x09, 0x30, 0x00, 0x30}),
                                            HexBuilder::record(0x400E, 0, {0xCC, 0x3F}),
                                            HexBuilder::record(0x4200, 0, {0x01, 0x00}), ":00000001FF"};
    compareWith(writeTextFile(path("partial.hex"), lines));
    EXPECT_EQ(dialog->eepromLines(), kNoDifferencesEe);
    EXPECT_EQ(dialog->romLines(), kNoDifferencesRom);
}

TEST_F(InfoCompare, AnEmptyLineStopsWithE206AndNoTotals)
{
    // The bad line stands before the end record; a difference after it is
    // never reached.
    std::vector<std::string> lines = baseImage().word(0x20, 0x1235).lines();
    // end() - 1 is the position of the end record. The image holds 05 at byte 0x42, so the value
    // 99 would add a second ROM line if reading went on.
    lines.insert(lines.end() - 1, {"", HexBuilder::record(0x0042, 0, {0x99})});
    compareWith(writeTextFile(path("gap.hex"), lines), true);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    // back() is the message box, since the file choice was recorded before it.
    EXPECT_EQ(dialogs.requests().back().icon, platform::MsgIcon::None);
    EXPECT_EQ(dialogs.requests().back().buttons, platform::MsgButtons::Ok);
    // The fields are cut from the offending line, so an empty line leaves them blank while their
    // labels remain.
    EXPECT_EQ(dialogs.messages()[0], "E206: Unerwartete Zeile im File:\n\n\nRECLEN (Identifier 1): \n"
                                     "LOAD OFFSET (Identifier 2):  \nRECTYP (Identifies 3): ");
    // The opening empty line is written before any record is compared, whereas separators and
    // totals follow a completed pass.
    EXPECT_EQ(dialog->eepromLines(), QStringList{""});
    EXPECT_EQ(dialog->romLines(), QStringList{"ROM 0x0040/$0020:  File1:0x34 - File2:0x35"});
}

TEST_F(InfoCompare, ASegmentRecordStopsWithE203AndKeepsTheEarlierDifferences)
{
    std::vector<std::string> lines = baseImage().word(0x20, 0x1235).eeprom(10, 0x06).lines();
    // The type field after the length 02 and the offset 0000 is 02, an extended segment address
    // record. The message shows these three fields, with the offset split into two bytes.
    lines.insert(lines.end() - 1, {":020000021000EC", HexBuilder::record(0x0042, 0, {0x99})});
    compareWith(writeTextFile(path("segment.hex"), lines), true);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "E203: Unerwartete Zeile im File:\n:020000021000EC\n\nRECLEN (Identifier 1): 02\n"
                                     "LOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 02");
    // Both changes stand ahead of the segment record, so their lines are already in the memos when
    // the run stops.
    EXPECT_EQ(dialog->eepromLines(), (QStringList{"", "EE0x0a: File1:0x05 - File2:0x06"}));
    EXPECT_EQ(dialog->romLines(), QStringList{"ROM 0x0040/$0020:  File1:0x34 - File2:0x35"});
}

TEST_F(InfoCompare, ALongFileIsComparedToItsEnd)
{
    std::vector<std::string> lines = baseImage().lines();
    // 1100 extra end records push the last line beyond index 1100. The differing byte there is
    // found only if neither an end record nor index 1023 ends the comparison.
    lines.insert(lines.end(), 1100, ":00000001FF");
    lines.push_back(HexBuilder::record(0x0040, 0, {0x35}));
    compareWith(writeTextFile(path("long.hex"), lines));
    EXPECT_EQ(dialog->CompareLines[1023], ":00000001FF");
    // The builder's own record for byte 0x40 still matches the image, so the appended one accounts
    // for the single difference.
    EXPECT_EQ(dialog->RomDiffCount, 1);
    EXPECT_EQ(dialog->romLines().first(), "ROM 0x0040/$0020:  File1:0x34 - File2:0x35");
    EXPECT_EQ(dialog->romLines().last(), "   0 gefundene Unterschiede in Config");
}

namespace {

// Program bytes 0x1000-0x1FFF (blank in the image: FF at even, 3F at odd
// bytes) as zeros, five times over: 1280 records, 20,480 differences.
constexpr int kPasses = 5;
constexpr int kManyDifferences = kPasses * 0x1000;

std::vector<std::string> manyDifferences()
{
    std::vector<std::string> lines{":020000040000FA"};
    for (int pass = 0; pass < kPasses; ++pass)
        for (int address = 0x1000; address < 0x2000; address += 16)
            lines.push_back(HexBuilder::record(address, 0, std::vector<std::uint8_t>(16, 0)));
    lines.push_back(":00000001FF");
    return lines;
}

// The ROM memo's lines for that file, worked out by hand.
QStringList manyDifferencesRomLines()
{
    QStringList lines;
    for (int k = 0; k < kManyDifferences; ++k) {
        const int index = 0x1000 + k % 0x1000;
        lines << QString::asprintf("ROM 0x%04X/$%04X:  File1:0x%s - File2:0x00", index, index / 2,
                                   index % 2 == 0 ? "FF" : "3F");
    }
    return lines << " " << "20480 gefundene Unterschiede im ROM" << "   0 gefundene Unterschiede in ID"
                 << "   0 gefundene Unterschiede in Config";
}

} // namespace

TEST_F(InfoCompare, ListsTensOfThousandsOfDifferencesInOrder)
{
    compareWith(writeTextFile(path("many.hex"), manyDifferences()));
    EXPECT_EQ(dialog->romLines(), manyDifferencesRomLines());
    EXPECT_EQ(dialog->eepromLines(), kNoDifferencesEe);
    EXPECT_EQ(dialog->RomDiffCount, kManyDifferences);
}

TEST_F(InfoCompare, ALongListFillsTheMemoFromTheEventLoopAndANewComparisonDropsIt)
{
    const QString many = writeTextFile(path("many.hex"), manyDifferences());
    const QStringList expected = manyDifferencesRomLines();
    const auto shown = [this] { return dialog->Memo3a->toPlainText().split('\n'); };

    // The click returns with a part shown; the dialog's event loop shows the
    // rest, each line once and in its place.
    dialog->show();
    compareWith(many);
    const int atOnce = dialog->Memo3a->document()->blockCount();
    EXPECT_GT(atOnce, 1);
    EXPECT_LT(atOnce, expected.size());
    for (int pass = 0; pass < 100 && dialog->Memo3a->document()->blockCount() < expected.size(); ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(shown(), expected);

    // Compared again while the list is still filling: only the new result.
    compareWith(many);
    ASSERT_LT(dialog->Memo3a->document()->blockCount(), expected.size());
    compareWith(loaded);
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(shown(), kNoDifferencesRom);
    EXPECT_EQ(dialog->Memo1a->toPlainText().split('\n'), kNoDifferencesEe);
}

TEST_F(InfoCompare, ACancelledOrUnreadableFileLeavesBothMemosEmpty)
{
    dialogs.cancelOpen();
    dialog->btn_compare->click();
    // Not even the opening empty line of the EEPROM memo may appear, so nothing is written before
    // a file has been chosen and opened.
    EXPECT_TRUE(dialog->eepromLines().isEmpty());
    EXPECT_TRUE(dialog->romLines().isEmpty());
    EXPECT_TRUE(dialog->Memo1a->toPlainText().isEmpty());

    // The failed open is announced as an expected exception, which dialogs records; the memos must
    // stay as empty as after a cancel.
    dialogs.answerOpen(path("missing.hex")).expectException();
    dialog->btn_compare->click();
    EXPECT_EQ(dialogs.exceptions().size(), 1u);
    EXPECT_TRUE(dialog->eepromLines().isEmpty());
    EXPECT_TRUE(dialog->romLines().isEmpty());
}

namespace {

// Makes the memo fail whenever it takes text (clearing it still works), as
// a memo out of memory would; for as long as it lives.
class FailingMemo {
public:
    explicit FailingMemo(QPlainTextEdit *memo)
        : connection(QObject::connect(memo, &QPlainTextEdit::textChanged, [memo] {
              if (!memo->document()->isEmpty())
                  throw std::runtime_error("Memo voll");
          }))
    {
    }
    ~FailingMemo() { QObject::disconnect(connection); }
    FailingMemo(const FailingMemo &) = delete;
    FailingMemo &operator=(const FailingMemo &) = delete;

private:
    QMetaObject::Connection connection;
};

} // namespace

TEST_F(InfoCompare, AMemoThatFailsToTakeTheComparisonIsShownAndTheDialogGoesOn)
{
    dialog->show();
    {
        const FailingMemo failing(dialog->Memo3a);
        dialogs.answerOpen(loaded).expectException();
        dialog->btn_compare->click();
        EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{"Memo voll"});
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.exceptions().size(), 1u);
    }
    compareWith(loaded);
    EXPECT_EQ(dialog->romLines(), kNoDifferencesRom);
    EXPECT_EQ(dialog->eepromLines(), kNoDifferencesEe);
}

TEST_F(InfoCompare, ABlockThatFailsToGoInShowsOneBoxAndEndsTheFilling)
{
    const QString many = writeTextFile(path("many.hex"), manyDifferences());
    dialog->show();
    compareWith(many);
    ASSERT_LT(dialog->Memo3a->document()->blockCount(), manyDifferencesRomLines().size());
    {
        // The event loop would tick on into the same fault, a box per tick.
        const FailingMemo failing(dialog->Memo3a);
        dialogs.expectException();
        for (int pass = 0; pass < 100; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{"Memo voll"});
    }
    // The dialog goes on: a new comparison fills the memo.
    compareWith(loaded);
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(dialog->Memo3a->toPlainText().split('\n'), kNoDifferencesRom);
}

using InfoButton = MainWindowTest;

TEST_F(InfoButton, ShowsAFreshDialogOfTheImageAsItStandsAndFreesIt)
{
    resetImage(*window);
    window->IdText = "1354";
    QString shownId;
    QString shownCount;
    bool modal = false;
    // The second ID differs from the first, so a dialog kept from the first click would show the
    // old text.
    for (const char *edited : {"1354", "9999"}) {
        window->IdText = edited;
        // Scheduled before the click, because a modal dialog holds click() until it closes. The
        // timer fires in the dialog's event loop, reads the fields and closes it; the captured
        // locals are still alive then.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmInfo *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            modal = dialog->isModal();
            shownId = dialog->edt_ID->text();
            shownCount = dialog->lbl_anzahl->text();
            dialog->btn_close->click();
        });
        window->btn_info->click();
        EXPECT_TRUE(modal);
        EXPECT_EQ(shownId, edited);
        // The size is the highest index plus one, and after a reset that index is 0, hence 1.
        EXPECT_EQ(shownCount, "Anzahl ROM Bytes:1");
        // Closing must delete the dialog and not merely hide it, or the window would gather
        // another child with each click.
        EXPECT_TRUE(window->findChildren<TfrmInfo *>().isEmpty());
    }
}
