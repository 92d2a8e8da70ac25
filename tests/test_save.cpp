// Saving a HEX file, end to end: a file is loaded into the real window,
// edited, saved through the scripted dialogs, and the written file is read
// back byte by byte and loaded again.

#include "support/MainWindowTest.h"
#include "support/SaveFixtures.h"
#include "support/FileFixtures.h"

#include "pages/Frame_blinkmuster.h"
#include "pages/Frame_blinkmuster_led.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_register.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace
{

using platform::MsgButton;

const char *const kHexFilter = "HEX|*.hex|TXT|*.txt|*.*|*.*";
const char *const kApplyQuestion = "Geänderte Werte übernehmen?";

// "Dravik - Signal 1x4": four R/G rows (1..4) and no page.
constexpr int kSignalVariant = 0x5;
// "Dravik - Blinkmuster": R/G rows and the 4-output blink page.
constexpr int kBlinkVariant = 0x1;

class Save : public MainWindowTest
{
protected:
    // Loads a file through the load button; returns its name.
    QString load(const HexBuilder &hex, const QString &name = "decoder.hex")
    {
        const QString file = hex.writeTo(path(name));
        dialogs.answerOpen(file);
        window->btn_load->click();
        EXPECT_TRUE(window->btn_save->isEnabled()) << "the load did not complete";
        return file;
    }

    // Clicks "speichern", the dialog answered with the given name.
    void saveAs(const QString &file)
    {
        dialogs.answerSave(file);
        window->btn_save->click();
    }

    // The signal decoder with rows as a Motorola file holds them: row 1
    // address 1 green, row 2 address 1 red, row 3 blank, row 4 a code
    // that is no address; the other EEPROM bytes hold their own values.
    HexBuilder signalDecoder(AddressFormat format = AddressFormat::Motorola) const
    {
        HexBuilder hex = accessoryFirmware(kSignalVariant, format);
        for (int i = 0; i < 0x70; ++i)
            hex.eeprom(i, static_cast<std::uint8_t>(0x80 + i));
        const std::uint8_t rows[4][3] = {
            {0x03, 0x00, 0xC3}, {0x03, 0x00, 0x03}, {0xFF, 0xFF, 0xFF}, {0x12, 0x34, 0x56}};
        for (int row = 1; row <= 4; ++row)
            for (int part = 0; part < 3; ++part)
                hex.eeprom(row + 16 * part, rows[row - 1][part]);
        return hex.words(0x40, {0x2801, 0x0008});
    }

    std::vector<QString> filesInDir() const
    {
        const QStringList names =
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        return {names.begin(), names.end()};
    }
};

} // namespace

TEST_F(Save, RightAfterALoadWritesTheImageBackButForUnmatchedRows)
{
    const HexBuilder hex = signalDecoder();
    const QString original = load(hex);
    const QString saved = path("saved.hex");
    saveAs(saved);

    ASSERT_TRUE(QFile::exists(saved));
    const WrittenHex out = readWrittenHex(saved);
    EXPECT_TRUE(out.wellFormed);
    EXPECT_EQ(out.lines.front(), ":020000040000FA");
    EXPECT_EQ(out.lines.back(), ":00000001FF");

    const WrittenHex in = readWrittenHex(original);
    for (int i = 0; i < 0x70; ++i) {
        // Row 4's code matched no address: address 0 in red.
        const bool row4 = i == 4 || i == 20 || i == 36;
        if (!row4) {
            EXPECT_EQ(out.ee(i), in.ee(i)) << "EEPROM byte " << i;
        }
    }
    EXPECT_EQ(out.slot(4), (std::vector<int>{0xFF, 0xFF, 0x3F}));
    EXPECT_EQ(out.slot(3), (std::vector<int>{0xFF, 0xFF, 0xFF}));
    // Program words, ID and configuration as loaded.
    EXPECT_EQ(out.bytes.at(0x80), 0x01);
    EXPECT_EQ(out.bytes.at(0x81), 0x28);
    EXPECT_EQ(out.bytes.at(0x4002), 0x03);
    EXPECT_EQ(out.bytes.at(0x400E), 0xCC);
    EXPECT_EQ(out.bytes.at(0x400F), 0x3F);

    // The save leaves the window as it was and names the new file.
    EXPECT_EQ(window->StatusBar1->panelText(3), saved);
    EXPECT_TRUE(window->btn_save->isEnabled());
    EXPECT_EQ(window->LastFileName, QFile::encodeName(original).toStdString());
    const auto &request = dialogs.requests().back();
    EXPECT_EQ(request.kind, DialogRequest::Kind::Save);
    EXPECT_EQ(request.filter, kHexFilter);
    EXPECT_EQ(request.defaultExt, "hex");
    EXPECT_EQ(request.fileName, original);
}

TEST_F(Save, DccRowsWithoutAddressAreWrittenAsZeroes)
{
    load(signalDecoder(AddressFormat::Dcc));
    saveAs(path("dcc.hex"));
    const WrittenHex out = readWrittenHex(path("dcc.hex"));
    // In DCC every row above matches no code, the blank one among them.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(out.slot(row), (std::vector<int>{0, 0, 0})) << row;
    EXPECT_EQ(out.ee(0), 0x80);
    EXPECT_EQ(out.ee(5), 0x85);
}

TEST_F(Save, AnEditedAddressLandsInItsSlotAndLoadsBack)
{
    load(signalDecoder());
    window->RowAddressEdit[3]->setText("1");     // blank row, green
    window->RowAddressEdit[2]->setText("320");   // red
    window->btn_RGClick(window->RowRgButton[2]); // now green
    saveAs(path("edited.hex"));

    const WrittenHex out = readWrittenHex(path("edited.hex"));
    EXPECT_EQ(out.slot(3), (std::vector<int>{0x03, 0x00, 0xC3}));
    EXPECT_EQ(out.slot(2), (std::vector<int>{0x00, 0x00, 0xFF}));
    EXPECT_EQ(out.slot(1), (std::vector<int>{0x03, 0x00, 0xC3}));

    dialogs.answerOpen(path("edited.hex"));
    window->btn_load->click();
    EXPECT_EQ(window->RowAddressEdit[1]->text(), "1");
    EXPECT_EQ(window->RowAddressEdit[2]->text(), "320");
    EXPECT_EQ(window->RowAddressEdit[3]->text(), "1");
    EXPECT_EQ(window->RowAddressEdit[4]->text(), "0");
    EXPECT_TRUE(window->RowGreen[2]);
    EXPECT_FALSE(window->RowGreen[4]);
}

TEST_F(Save, AConfigurationWordNobodyChoseIsNotWritten)
{
    struct Case {
        std::uint16_t chipWord; // program word 62: its low byte names the chip family
        MsgButton answer;       // to the configuration question or notice
        std::vector<int> written; // the bytes at 0x400E and 0x400F, none when empty
    };
    const std::vector<Case> cases{
        {0x3480, MsgButton::Yes, {0xCC, 0x33}}, {0x3460, MsgButton::Yes, {0xCC, 0x01}},
        {0x3480, MsgButton::Ignore, {}},        {0x3460, MsgButton::None, {}},
        {0x3FFF, MsgButton::Ignore, {}},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(number);
        HexBuilder hex = signalDecoder();
        hex.word(62, c.chipWord);
        std::vector<std::string> lines;
        for (const std::string &line : hex.lines())
            if (line.rfind(":02400E00", 0) != 0)
                lines.push_back(line);
        const QString file = writeTextFile(path(QString("noconfig%1.hex").arg(number)), lines);
        dialogs.answerOpen(file).answerMessage(c.answer);
        window->btn_load->click();
        ASSERT_TRUE(window->btn_save->isEnabled());

        const QString saved = path(QString("saved%1.hex").arg(number++));
        saveAs(saved);
        const WrittenHex out = readWrittenHex(saved);
        EXPECT_TRUE(out.wellFormed);
        if (c.written.empty()) {
            EXPECT_EQ(out.bytes.count(0x400E) + out.bytes.count(0x400F), 0u);
            EXPECT_EQ(window->ConfigText, "0000"); // what the info dialog shows
        } else {
            EXPECT_EQ(out.bytes.at(0x400E), c.written[0]);
            EXPECT_EQ(out.bytes.at(0x400F), c.written[1]);
        }
        EXPECT_EQ(out.bytes.at(0x4002), 0x03); // the ID record stays
    }

    // The file written without the word asks again when it is loaded.
    dialogs.clearRecorded();
    dialogs.answerOpen(path("saved4.hex")).answerMessage(MsgButton::Ignore);
    window->btn_load->click();
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{"In dem HEX-File wurde kein Config-Wert gefunden."});

    // A file with its own word after one without: the word is written.
    load(signalDecoder());
    saveAs(path("withconfig.hex"));
    const WrittenHex out = readWrittenHex(path("withconfig.hex"));
    EXPECT_EQ(out.bytes.at(0x400E), 0xCC);
    EXPECT_EQ(out.bytes.at(0x400F), 0x3F);
}

TEST_F(Save, TwoSavesGiveIdenticalFilesAndNameTheSecond)
{
    load(signalDecoder());
    window->RowAddressEdit[1]->setText("17");
    saveAs(path("first.hex"));
    saveAs(path("second.hex"));
    EXPECT_EQ(readFileBytes(path("first.hex")), readFileBytes(path("second.hex")));
    EXPECT_EQ(window->StatusBar1->panelText(3), path("second.hex"));
    EXPECT_EQ(window->HexLineCount, static_cast<int>(readWrittenHex(path("second.hex")).lines.size()));
}

TEST_F(Save, ANameWithoutExtensionGetsHex)
{
    load(signalDecoder());
    saveAs(path("noext"));
    EXPECT_TRUE(QFile::exists(path("noext.hex")));
    EXPECT_FALSE(QFile::exists(path("noext")));
    EXPECT_EQ(window->StatusBar1->panelText(3), path("noext.hex"));
}

TEST_F(Save, OverwritingTheLoadedFileAsksFirst)
{
    const QString original = load(signalDecoder());
    window->RowAddressEdit[3]->setText("1");

    dialogs.answerSave(original).answerMessage(MsgButton::Yes);
    window->btn_save->click();
    EXPECT_EQ(dialogs.messages().back(), platform::overwriteQuestion(original));
    EXPECT_EQ(readWrittenHex(original).slot(3), (std::vector<int>{0x03, 0x00, 0xC3}));
}

TEST_F(Save, ACancelledDialogWritesNothingButKeepsTheEncodedRows)
{
    const QString original = load(signalDecoder());
    const std::string before = readFileBytes(original);
    const auto filesBefore = filesInDir();
    window->RowAddressEdit[3]->setText("1");
    dialogs.cancelSave();
    window->btn_save->click();

    EXPECT_EQ(readFileBytes(original), before);
    EXPECT_EQ(filesInDir(), filesBefore);
    EXPECT_EQ(window->Hex_EE[3], "03");
    EXPECT_EQ(window->Hex_EE[19], "00");
    EXPECT_EQ(window->Hex_EE[35], "C3");
    EXPECT_EQ(window->StatusBar1->panelText(3), original); // the proposed name

    // Another existing file chosen, overwriting refused, then cancelled:
    // still the proposed name, and neither file touched.
    const QString other = signalDecoder().writeTo(path("other.hex"));
    const std::string otherBefore = readFileBytes(other);
    dialogs.answerSave(other).answerMessage(MsgButton::No).cancelSave();
    window->btn_save->click();
    EXPECT_EQ(readFileBytes(other), otherBefore);
    EXPECT_EQ(readFileBytes(original), before);
    EXPECT_EQ(window->StatusBar1->panelText(3), original);
}

TEST_F(Save, ABadRowStopsTheSaveBeforeAnythingIsWritten)
{
    load(signalDecoder());
    const auto eeBefore = window->Hex_EE;
    window->RowAddressEdit[1]->setText("2");    // would be encoded
    window->RowAddressEdit[3]->setText("drei"); // stops the save
    dialogs.answerMessage(MsgButton::Cancel);
    window->btn_save->click();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "Ungültige Eingabe für <" + window->RowLabel[3]->text() + "> ");
    EXPECT_EQ(window->Hex_EE, eeBefore);
    for (const DialogRequest &request : dialogs.requests())
        EXPECT_NE(request.kind, DialogRequest::Kind::Save);
}

TEST_F(Save, AChecksumFailureShowsItsWarningWithoutDialogOrFile)
{
    // A data character that is no hex digit loads without complaint.
    HexBuilder hex = signalDecoder();
    std::vector<std::string> lines = hex.lines();
    for (std::string &line : lines)
        if (line.rfind(":10421000", 0) == 0)
            line.replace(9, 2, "XY"); // EEPROM byte 8, no row's byte
    const QString file = writeTextFile(path("bad.hex"), lines);
    dialogs.answerOpen(file);
    window->btn_load->click();
    ASSERT_TRUE(window->btn_save->isEnabled());
    dialogs.clearRecorded();

    window->RowAddressEdit[3]->setText("1");
    dialogs.answerMessage(MsgButton::Cancel);
    window->btn_save->click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Problem bei der Checksummen-Berechnung");
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::Cancel);
    EXPECT_EQ(window->HexLineCount, 0);
    EXPECT_EQ(window->Hex_EE[3], "03"); // the rows were encoded before
}

TEST_F(Save, AFailedWriteShowsTheErrorAndLeavesTheOldFile)
{
    const QString original = load(signalDecoder());
    const QString panel = window->StatusBar1->panelText(3);

    // A folder that does not exist, and a pipe, which cannot be replaced
    // whole and must not be replaced by a regular file. (A device name such
    // as /dev/full never reaches the write: the dialog adds ".hex".)
    const QString pipe = path("pipe.hex");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    int shown = 0;
    for (const QString &target : {path("missing/out.hex"), pipe}) {
        SCOPED_TRACE(target.toStdString());
        dialogs.answerSave(target);
        if (QFileInfo::exists(target))
            dialogs.answerMessage(MsgButton::Yes); // the overwrite question
        dialogs.expectException();
        window->btn_save->click();
        ASSERT_EQ(static_cast<int>(dialogs.exceptions().size()), ++shown);
        EXPECT_TRUE(dialogs.exceptions().back().contains(target));
        EXPECT_EQ(window->StatusBar1->panelText(3), panel);
        EXPECT_FALSE(QFileInfo(target).isFile());
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing")));

    // The disk full in the middle of the write: the old file stays whole
    // and no half-written file is left beside it.
    const std::string before = readFileBytes(original);
    window->RowAddressEdit[3]->setText("1");
    const auto filesBefore = filesInDir();
    dialogs.answerSave(original).answerMessage(MsgButton::Yes).expectException();
    withFileSizeLimit(100, [this] { window->btn_save->click(); });

    EXPECT_EQ(dialogs.exceptions().size(), 3u);
    EXPECT_TRUE(dialogs.exceptions().back().contains(original));
    EXPECT_EQ(readFileBytes(original), before);
    EXPECT_EQ(filesInDir(), filesBefore);
}

// --- the questions about pages with unapplied edits ---

namespace
{

// Stands in for the pages' apply actions, which write the working copy and
// disable their button; records the order in which they ran.
class PendingPages
{
public:
    explicit PendingPages(TFormMain &window)
        : buttons{window.FrameMorv1->servo_btn_uebernehmen,
                  window.FrameBlinkmuster1->blinkmuster_btn_uebernehmen,
                  window.FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen}
    {
        for (QPushButton *button : buttons)
            QObject::connect(button, &QPushButton::clicked, button, [this, button] {
                applied.push_back(button->objectName());
                button->setEnabled(false);
            });
    }
    // An edit left unapplied on each page.
    void editAll()
    {
        for (QPushButton *button : buttons)
            button->setEnabled(true);
    }

    std::vector<QPushButton *> buttons;
    std::vector<QString> applied;
};

} // namespace

TEST_F(Save, AsksAboutEachShownPageInTurnAndAppliesOnYes)
{
    load(signalDecoder());
    window->FrameMorv1->show();
    window->FrameBlinkmuster1->show();
    window->FrameBlinkmuster_led1->show();
    PendingPages pages(*window);
    pages.editAll();
    dialogs.clearRecorded();

    dialogs.answerMessage(MsgButton::Yes).answerMessage(MsgButton::Yes).answerMessage(MsgButton::Yes);
    saveAs(path("applied.hex"));
    EXPECT_EQ(pages.applied, (std::vector<QString>{"servo_btn_uebernehmen", "blinkmuster_btn_uebernehmen",
                                                   "led_blinkmuster_btn_uebernehmen"}));
    ASSERT_EQ(dialogs.requests().size(), 4u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dialogs.requests()[k].text, QString::fromUtf8(kApplyQuestion));
        EXPECT_EQ(dialogs.requests()[k].buttons, platform::MsgButtons::YesNo);
    }
    EXPECT_TRUE(QFile::exists(path("applied.hex")));

    // Applied pages are not asked about again.
    saveAs(path("again.hex"));
    EXPECT_EQ(dialogs.requests().size(), 5u);
}

TEST_F(Save, NoAtAPageQuestionEndsTheSave)
{
    load(signalDecoder());
    window->FrameMorv1->show();
    window->FrameBlinkmuster1->show();
    window->FrameBlinkmuster_led1->show();
    PendingPages pages(*window);
    window->FrameMorvAdr1->SetupPage(); // the pulse bytes the servo apply writes back
    const auto eeBefore = window->Hex_EE;
    window->RowAddressEdit[3]->setText("1");

    for (MsgButton refusal : {MsgButton::No, MsgButton::None}) {
        pages.editAll();
        pages.applied.clear();
        dialogs.answerMessage(MsgButton::Yes).answerMessage(refusal);
        window->btn_save->click();
        // The page applied before the No stays applied; nothing else happens.
        EXPECT_EQ(pages.applied, std::vector<QString>{"servo_btn_uebernehmen"});
        EXPECT_TRUE(pages.buttons[1]->isEnabled());
        EXPECT_TRUE(pages.buttons[2]->isEnabled());
        EXPECT_EQ(window->Hex_EE, eeBefore);
    }
    for (const DialogRequest &request : dialogs.requests())
        EXPECT_NE(request.kind, DialogRequest::Kind::Save);
}

TEST_F(Save, AShownBlinkPageIsAskedAboutOnce)
{
    load(accessoryFirmware(kBlinkVariant, AddressFormat::Motorola));
    ASSERT_FALSE(window->FrameBlinkmuster1->isHidden());
    PendingPages pages(*window);
    pages.buttons[1]->setEnabled(true);
    dialogs.clearRecorded();

    dialogs.answerMessage(MsgButton::Yes);
    saveAs(path("blink.hex"));
    EXPECT_EQ(pages.applied, std::vector<QString>{"blinkmuster_btn_uebernehmen"});
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(QFile::exists(path("blink.hex")));
}

TEST_F(Save, APageHiddenByALaterLoadIsNotAskedAbout)
{
    load(accessoryFirmware(kBlinkVariant, AddressFormat::Motorola), "blink.hex");
    PendingPages pages(*window);
    pages.buttons[1]->setEnabled(true); // edited, never applied
    load(signalDecoder(), "signal.hex");
    ASSERT_TRUE(window->FrameBlinkmuster1->isHidden());
    dialogs.clearRecorded();

    saveAs(path("out.hex"));
    EXPECT_TRUE(pages.applied.empty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(QFile::exists(path("out.hex")));
}

TEST_F(Save, APageQuestionThenABadRowKeepsThePageApplied)
{
    load(accessoryFirmware(kBlinkVariant, AddressFormat::Motorola));
    PendingPages pages(*window);
    pages.buttons[1]->setEnabled(true);
    window->RowAddressEdit[1]->setText("x");
    dialogs.answerMessage(MsgButton::Yes).answerMessage(MsgButton::Cancel);
    window->btn_save->click();
    EXPECT_EQ(pages.applied.size(), 1u);

    window->RowAddressEdit[1]->setText("1");
    dialogs.clearRecorded();
    saveAs(path("fixed.hex"));
    EXPECT_TRUE(dialogs.messages().empty()); // not asked again
    EXPECT_TRUE(QFile::exists(path("fixed.hex")));
}

// --- the CV list writes at once, and the save carries it ---

TEST_F(Save, ACvTypedOnThePageReachesTheFileWithoutQuestion)
{
    HexBuilder hex = accessoryFirmware(0x4400, AddressFormat::None);
    hex.eeprom(0x68, 0x06).eeprom(0xA9, 0x01);
    load(hex);
    TFrameRegister &page = *window->FrameRegister1;
    ASSERT_FALSE(page.isHidden());
    window->show();
    QLineEdit *cv29 = page.CvEdit[5];
    ASSERT_EQ(page.CvLabel[5]->text(), "CV29: Konfiguration");
    EXPECT_EQ(cv29->text(), "6");

    cv29->clear();
    QTest::keyClicks(cv29, "7");
    EXPECT_EQ(window->Hex_EE[0x68], "07");
    dialogs.clearRecorded();
    saveAs(path("cv.hex"));
    ASSERT_EQ(dialogs.requests().size(), 1u); // only the save dialog
    const WrittenHex out = readWrittenHex(path("cv.hex"));
    EXPECT_EQ(out.ee(0x68), 0x07);
    EXPECT_EQ(out.ee(0xA9), 0x01);

    dialogs.answerOpen(path("cv.hex"));
    window->btn_load->click();
    EXPECT_EQ(window->FrameRegister1->CvEdit[5]->text(), "7");
}
