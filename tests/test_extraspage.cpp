// The extras page, driven through real variant images: a file is loaded,
// the page shows what the EEPROM holds, the user clicks and types, each
// change lands in the EEPROM at once and in the saved file.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"
#include "support/SaveFixtures.h"

#include "catalogue/VariantCatalogue.h"
#include "pages/Frame_zusatz.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <map>
#include <vector>

namespace
{

using platform::MsgButton;

// Compared through u(), because the literal holds a UTF-8 umlaut. The \r is part of the expected
// text.
const char *const kInvalidInput = "Ungültige Eingabe.\rZugelassen sind nur Zahlen";

// Builds the warning for a number outside min..max; rangeWarning(1, 9) ends in "1..9". The limits
// differ by variant and row, so each test passes its own.
QString rangeWarning(int min, int max)
{
    return QString::fromUtf8("Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich %1..%2")
        .arg(min)
        .arg(max);
}

QString u(const char *text) { return QString::fromUtf8(text); }

using EeBytes = std::map<int, std::uint8_t>;

// Fixture for the page tests. One window lives for a whole test and may load many images in turn,
// so a test can also check what an earlier variant leaves behind. The helpers read widgets and
// EEPROM texts directly and never fill the page themselves; that happens through load().
class ExtrasPage : public MainWindowTest
{
protected:
    // Loads an image of the variant through the load; versionLast is the last
    // ID digit, so 4 gives version 3.54 and 5 gives 3.55.
    void load(int code, const EeBytes &ee = {}, int versionLast = 4)
    {
        // The image starts from the variant's own code, then gets its ID digits and EEPROM bytes.
        // Bytes not named in ee read back as "FF", which several tests rely on.
        HexBuilder hex = variantImage(code);
        hex.id(1, 3, 5, versionLast);
        for (const auto &[index, value] : ee)
            hex.eeprom(index, value);
        // The running number gives each load of a test its own file name, so no earlier image is
        // overwritten.
        const QString file = hex.writeTo(path(QString("v%1.hex").arg(++files)));
        window->LoadHexFile(QFile::encodeName(file).toStdString());
        // An ASSERT in a helper returns from the helper alone. The calling test goes on after a
        // failed load, so its later failures may only be a consequence of this one.
        ASSERT_TRUE(window->btn_save->isEnabled()) << "the load did not complete";
        ASSERT_EQ(window->VariantId, code);
        // The window is shown once, after the first load. Key clicks and focus checks need an
        // exposed window, and later loads reuse the one already on screen.
        if (!shown) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            shown = true;
        }
    }

    TFrameZusatz &page() const { return *window->FrameZusatz1; }
    // The EEPROM is held as text, two upper-case hex digits per byte, so expectations are strings:
    // 30 is "1E", not "30".
    std::string ee(int index) const { return window->Hex_EE[index]; }

    // The saved file read back independently.
    WrittenHex save(const QString &name)
    {
        // The answer has to be queued before the click, since the save dialog opens while the
        // click is being handled. The dialog also counts as one entry in dialogs.requests().
        dialogs.answerSave(path(name));
        window->btn_save->click();
        return readWrittenHex(path(name));
    }

    // Types into a row's edit from an empty field, one key at a time.
    void retype(int row, const QString &keys)
    {
        // Clearing the field first raises no warning, because empty text is ignored. After that
        // each key is a change of its own: "300" passes through 3, 30 and 300, and each of these
        // is judged separately.
        QLineEdit *edit = page().ParamEdit[row];
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }

    // Captions of the rows on show, from top to bottom. A row counts only when both its label and
    // its edit are shown, so a half-hidden row appears as a missing caption.
    std::vector<QString> shownRows() const
    {
        std::vector<QString> rows;
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also
        // depend on its parents being on screen.
        for (int k = 0; k < TFrameZusatz::ParamRowMax; ++k)
            if (!page().ParamLabel[k]->isHidden() && !page().ParamEdit[k]->isHidden())
                rows.push_back(page().ParamLabel[k]->text());
        return rows;
    }
    // Captions of the radios on show. The group is asked first, because hiding a group does not
    // set the hidden flag of the radios inside it; without this check they would still be listed.
    std::vector<QString> shownModes() const
    {
        std::vector<QString> modes;
        if (page().group_mode->isHidden())
            return modes;
        // Modes count from 1, as in their captions, while the parameter rows count from 0.
        for (int k = 1; k <= 6; ++k)
            if (!page().modeRadio(k)->isHidden())
                modes.push_back(page().modeRadio(k)->text());
        return modes;
    }
    // Numbers of the option boxes on show, counted from 1 to 8 to match the names of the boxes.
    std::vector<int> shownBoxes() const
    {
        std::vector<int> boxes;
        for (int k = 1; k <= 8; ++k)
            if (!page().optionBox(k)->isHidden())
                boxes.push_back(k);
        return boxes;
    }

    // Counts the loads of this test. It also serves to build distinct names for saved files.
    int files = 0;
    bool shown = false;
};

// What a variant's page shows right after its load.
struct ShownCase {
    // Variant code as the window reports it in VariantId after the load.
    int code;
    // Last version digit, as for load(). It belongs to the case because some controls depend on
    // the version: 0x66 has no mode group at 3.54 but has one at 3.55.
    int versionLast;
    EeBytes ee;
    std::vector<const char *> rows;
    // Compared only when group is true.
    std::vector<const char *> modes;
    // Kept apart from modes, because a group can be on show without any radio: 0x13F00 shows it
    // for the bit 6 box alone.
    bool group;
    bool bit6;
    bool bit7;
    std::vector<int> boxes;
    bool turnoutBox;
    // Stands for the bar and its label together.
    bool trackBar01;
    // Stands for both neon bars and their explanatory label lbl_fNeon_03.
    bool neonBars;
};

} // namespace

TEST_F(ExtrasPage, EachVariantShowsItsControls)
{
    const char *const timeOut = "Time Out (1..127)";
    const char *const normal = "Mode 1: Normale Betriebsart";
    // One window for all: each load must leave nothing of the previous page.
    const ShownCase cases[] = {
        {0x2A4100,
         5,
         {},
         {timeOut},
         {"Mode 1: Normale Betriebsart Neon", "Mode 2: Steuerwagen Neon",
          "Mode 3: Normale Betriebsart ohne Neon", "Mode 4: Steuerwagen ohne Neon"},
         true,
         true,
         true,
         {},
         false,
         false,
         true},
        {0x8, 5, {}, {timeOut}, {}, false, false, false, {}, false, false, false},
        {0x208, 4, {}, {timeOut}, {}, false, false, false, {}, true, false, false},
        {0xB,
         5,
         {},
         {"Abschaltzeit in Mode 3 (1..255)"},
         {normal, "Mode 2: Dumm-Mode", "Mode 3: Selbstabschaltungs-Mode"},
         true,
         false,
         true,
         {},
         false,
         false,
         false},
        {0x69,
         4,
         {},
         {"Abschaltzeit in Mode 3 (1..255)"},
         {normal, "Mode 2: Dumm-Mode", "Mode 3: Selbstabschaltungs-Mode", "Mode 4: Single Output-Mode"},
         true,
         false,
         false,
         {},
         false,
         false,
         false},
        {0x13F00, 4, {}, {}, {}, true, true, false, {}, false, false, false},
        {0x3D00, 5, {}, {}, {normal, "Mode 2: Steuerwagen"}, true, false, false, {}, false, false, false},
        {0x13E00,
         4,
         {},
         {},
         {normal, "Mode 2: Steuerwagen (Ausgang 3/4)"},
         true,
         true,
         true,
         {},
         false,
         false,
         false},
        {0x365, 4, {}, {timeOut}, {}, false, false, false, {1, 2}, false, false, false},
        {0x267,
         5,
         {{0x20, 0x22}},
         {"Grünphase Haupt (x 0.2 s)", "Grünphase Neben (x 0.2 s)"},
         {"Mode 1: Deutschland", "Mode 2: Österreich"},
         true,
         false,
         true,
         {},
         false,
         true,
         false},
        {0x6F, 4, {}, {}, {}, false, false, false, {}, false, true, false},
        {0x270, 4, {}, {}, {}, false, false, false, {1, 2, 3, 4, 5, 7, 8}, false, false, false},
        {0x170, 4, {}, {}, {}, false, false, false, {1, 2}, false, false, false},
        {0x71,
         4,
         {},
         {"Ablaufgeschwindigkeit (1..255)", "Mindestanzahl (1..9)"},
         {},
         false,
         false,
         false,
         {},
         false,
         false,
         false},
        {0xCB,
         5,
         {},
         {},
         {"Mode 1: ohne ROT", "Mode 2: mit ROT "},
         true,
         false,
         true,
         {},
         false,
         false,
         false},
        {0x66, 4, {}, {}, {}, false, false, false, {}, false, false, false},
        {0x66,
         5,
         {},
         {},
         {normal, "Mode 2: kein Einschaltblitz", "Mode 3: keine Druckschwankungen",
          "Mode 4: kein Blitz, keine Schwankungen"},
         true,
         false,
         true,
         {},
         false,
         false,
         false},
        {0x16D, 5, {}, {}, {}, false, false, false, {}, false, false, false},
    };
    // The order of the cases matters: each variant is loaded over the page of the one before, so a
    // control that is not hidden again fails in the next case.
    for (const ShownCase &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << " version digit " << c.versionLast);
        load(c.code, c.ee, c.versionLast);
        EXPECT_FALSE(page().isHidden());
        // Busy has to be down again after the fill.
        EXPECT_FALSE(page().Busy);
        std::vector<QString> rows, modes;
        for (const char *r : c.rows)
            rows.push_back(u(r));
        for (const char *m : c.modes)
            modes.push_back(u(m));
        EXPECT_EQ(shownRows(), rows);
        // The page's own row count must agree with what is on show; otherwise code that loops up
        // to ParamRowCount would touch hidden rows or miss shown ones.
        EXPECT_EQ(page().ParamRowCount, static_cast<int>(rows.size()));
        EXPECT_EQ(!page().group_mode->isHidden(), c.group);
        if (c.group) {
            EXPECT_EQ(shownModes(), modes);
        }
        EXPECT_EQ(!page().cbx_mode_bit6->isHidden(), c.bit6);
        EXPECT_EQ(!page().cbx_mode_bit7->isHidden(), c.bit7);
        EXPECT_EQ(shownBoxes(), c.boxes);
        EXPECT_EQ(!page().cbx_weiche_ab->isHidden(), c.turnoutBox);
        EXPECT_EQ(!page().TrackBar_01->isHidden(), c.trackBar01);
        EXPECT_EQ(!page().lbl_trackbar_01->isHidden(), c.trackBar01);
        EXPECT_EQ(!page().TrackBar_neon_1->isHidden(), c.neonBars);
        EXPECT_EQ(!page().TrackBar_neon_2->isHidden(), c.neonBars);
        EXPECT_EQ(!page().lbl_fNeon_03->isHidden(), c.neonBars);
    }
    // Checked once at the end, so it covers all the loads: none of them may open a dialog.
    EXPECT_TRUE(dialogs.requests().empty());
}

// The same code is loaded at 3.54 and then at 3.55. The mode group is there in the older version
// as well; what the version decides is the lock box.
TEST_F(ExtrasPage, LockBoxNeedsAVersionAbove354)
{
    for (int code : {0x3, 0x6C, 0xC9, 0xCF, 0x68}) {
        SCOPED_TRACE(code);
        load(code, {}, 4);
        EXPECT_FALSE(page().group_mode->isHidden());
        EXPECT_TRUE(page().cbx_mode_bit7->isHidden());
        load(code, {}, 5);
        EXPECT_FALSE(page().cbx_mode_bit7->isHidden());
    }
    // A file without ID record has version 0.
    HexBuilder hex;
    // The image is put together by hand because variantImage() gives a file whose ID load() then
    // fills in, and here there must be no ID record at all.
    hex.words(0, {0x3003, 0x3000, 0x3000}).word(8, 0x1905).word(62, 0x1060).config(0x3FCC);
    load(0x5);                                // a variant without page between
    // Queued after the ordinary load and before the direct one, so that it answers the question
    // raised by the file without ID. load() is not used for that file because it would write an
    // ID.
    dialogs.answerMessage(MsgButton::Ignore); // the missing-ID question
    window->LoadHexFile(QFile::encodeName(hex.writeTo(path("noid.hex"))).toStdString());
    EXPECT_FALSE(page().isHidden());
    EXPECT_FALSE(page().group_mode->isHidden());
    // Version 0 is not above 3.54, so the lock box stays hidden although the page and its mode
    // group are on show.
    EXPECT_TRUE(page().cbx_mode_bit7->isHidden());
}

// Compares the fixed texts character by character, including \r\n, double blanks and trailing
// blanks. Changing a caption therefore means changing it here too.
TEST_F(ExtrasPage, DesignedTextsAndHints)
{
    load(0x2A4100, {}, 5);
    EXPECT_EQ(page().group_mode->title(), "Mode Auswahl");
    EXPECT_EQ(
        page().lbl_mode->text(),
        u("Wird hier ein Mode ausgewählt, so sollte die Mode-\r\nUmschaltung gesperrt werden, da  sich sonst "
          "der gewählte\r\nMode während des \"Brennen\" wieder verstellen kann."));
    EXPECT_EQ(page().cbx_mode_bit7->text(), "Mode-Umschaltung SPERREN");
    EXPECT_EQ(page().cbx_mode_bit7->toolTip(), u("Aktiviert: eine Mode-Umschaltung (Taste beim Starten) ist "
                                                 "dann nicht mehr möglich. Voreingestellte "
                                                 "Modus ist damit garantiert. "));
    EXPECT_EQ(page().cbx_mode_bit6->text(), u("Dumm Mode: startet immer mit Ausgängen AUS"));
    EXPECT_EQ(page().lbl_fNeon_01->text(), "Leuchtstufe DUNKEL");
    EXPECT_EQ(page().lbl_fNeon_02->text(), "Leuchtstufe HELL");
    // Only the beginning is compared, so the rest of this long text may change without failing
    // here.
    EXPECT_TRUE(page().lbl_fNeon_03->text().startsWith(
        u("Die Verzögerungszeit definiert eine Einschalt-Verzögerung. \r\nDiese")));
    EXPECT_EQ(page().TrackBar_neon_1->toolTip(), "rechts = HELL, Links = dunkel");
    EXPECT_EQ(page().ParamEdit[0]->toolTip(),
              u("Zeit, nach der der Antrieb immer spätestens abgeschaltet wird"));
    // The option boxes are hidden for this variant; their hints can be read all the same, as a
    // hidden widget keeps its properties.
    EXPECT_EQ(page().cbx_zusatz_1->toolTip(), u("keine Wirkung, wenn Ausgang 9 als \"Schweißer\" definiert"));
    EXPECT_EQ(page().cbx_zusatz_6->toolTip(), "-");
    EXPECT_EQ(page().cbx_weiche_ab->text(), "Abschalten des Antriebes NUR nach TimeOut");
}

TEST_F(ExtrasPage, ModeGroupStacksItsVisibleControlsAndSitsAtTheBottom)
{
    // Only the "Dumm Mode" box: 20 + 10 + 17 + 10.
    load(0x13F00);
    // The group is placed from the bottom up: its lower edge stays 10 above 485, so its top moves
    // with its height. With a height of 57 the top is at 485 - 57 - 10 = 418.
    EXPECT_EQ(page().group_mode->geometry(), QRect(10, 485 - 57 - 10, 300, 57));
    EXPECT_EQ(page().cbx_mode_bit6->y(), 30);

    // Advice, lock box and three modes.
    load(0x6A, {}, 5);
    // With everything on show the stack runs: advice at 20, lock box at 69, first radio at 69 + 17
    // + 10 = 96, then 17 per radio. The last one at 130 plus 17 and a margin of 10 gives the
    // height of 157.
    EXPECT_EQ(page().lbl_mode->y(), 20);
    EXPECT_EQ(page().cbx_mode_bit7->y(), 69);
    EXPECT_EQ(page().rad_mode1->y(), 96);
    EXPECT_EQ(page().rad_mode2->y(), 113);
    EXPECT_EQ(page().rad_mode3->y(), 130);
    EXPECT_EQ(page().group_mode->height(), 157);
    EXPECT_EQ(page().group_mode->y(), 485 - 157 - 10);
    // The group begins at 10 and is 300 wide, which leaves a margin of 10 on the right as well.
    EXPECT_EQ(page().width(), 320); // the second showing
}

// Each mode has one bit in byte 0: mode 1 is 0x01, mode 2 is 0x02, mode 3 is 0x04, mode 4 is 0x08.
// Bits 6 and 7 belong to the two boxes, so 0x84 is mode 3 with the lock.
TEST_F(ExtrasPage, ModeByteIntoRadiosAndBoxes)
{
    load(0x13D00, {{0x00, 0x84}}); // mode 3, lock set
    EXPECT_TRUE(page().rad_mode3->isChecked());
    EXPECT_FALSE(page().rad_mode1->isChecked());
    EXPECT_FALSE(page().rad_mode2->isChecked());
    EXPECT_TRUE(page().cbx_mode_bit7->isChecked());
    EXPECT_FALSE(page().cbx_mode_bit6->isChecked());
    EXPECT_EQ(ee(0), "84");

    // A mode beyond the visible two: neither visible radio is checked.
    load(0x3D00, {{0x00, 0x08}});
    // 0x08 selects mode 4, which this variant does not offer. The hidden radio takes the check, so
    // the byte is still represented and no visible radio claims a mode that is not stored.
    EXPECT_TRUE(page().rad_mode4->isChecked());
    EXPECT_TRUE(page().rad_mode4->isHidden());
    EXPECT_FALSE(page().rad_mode1->isChecked());
    page().rad_mode1->click();
    // The click replaces the old mode bit instead of adding to it: 0x08 becomes 0x01, not 0x09.
    EXPECT_EQ(ee(0), "01");
}

// With no mode bit set, the first click must still be seen as a change, also when it goes to the
// radio that was checked for the file before.
TEST_F(ExtrasPage, AByteWithoutModeLeavesNoRadioCheckedAndAClickWritesTheMode)
{
    struct {
        std::uint8_t byte0;
        int versionLast; // 5: the lock box is shown
        int clicked;
        // Byte 0 after the click. From 0xC0, version 3.54 gives "01" because both boxes are hidden
        // and their bits are dropped; version 3.55 gives "81" because the visible lock box keeps
        // bit 7 while bit 6 still goes.
        const char *written;
    } const cases[] = {{0x00, 4, 1, "01"}, {0xC0, 4, 1, "01"}, {0xC0, 5, 1, "81"}, {0x00, 4, 2, "02"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.byte0) << " " << c.versionLast << " " << c.clicked);
        // Loaded first so that a check left over from this file would show up after the second
        // load.
        load(0x3, {{0x00, 0x01}}, c.versionLast); // mode 1 checked for the earlier file
        ASSERT_TRUE(page().rad_mode1->isChecked());
        load(0x3, {{0x00, c.byte0}}, c.versionLast);
        // All six radios are looked at, hidden ones included, since a check on a hidden radio
        // would be just as wrong for a byte without mode.
        for (int k = 1; k <= 6; ++k)
            EXPECT_FALSE(page().modeRadio(k)->isChecked()) << k;
        EXPECT_EQ(ee(0), QString::asprintf("%02X", c.byte0).toStdString()) << "filling writes nothing";
        QTest::mouseClick(page().modeRadio(c.clicked), Qt::LeftButton);
        EXPECT_TRUE(page().modeRadio(c.clicked)->isChecked());
        EXPECT_EQ(ee(0), c.written);
        // The expected text is parsed as hex, so "81" is compared as 129 with the byte read from
        // the saved file.
        EXPECT_EQ(save(QString("mode%1.hex").arg(files)).ee(0), std::stoi(c.written, nullptr, 16));
    }
    // Each save dialog is one request, so any extra message would raise the count above four.
    EXPECT_EQ(dialogs.requests().size(), 4u) << "four saves, nothing asked";
}

// The byte is rebuilt from the radio and the visible boxes. Starting at 0x81, mode 2 gives 0x80 +
// 0x02 = 0x82, the bit 6 box adds 0x40 to make 0xC2, releasing the lock leaves 0x42, and mode 1
// turns that into 0x41.
TEST_F(ExtrasPage, RadioClickKeepsTheBitsOfVisibleBoxesOnly)
{
    load(0x13D00, {{0x00, 0x81}}); // both boxes visible
    page().rad_mode2->click();
    EXPECT_EQ(ee(0), "82");
    page().cbx_mode_bit6->click();
    EXPECT_EQ(ee(0), "C2");
    page().cbx_mode_bit7->click();
    EXPECT_EQ(ee(0), "42");
    page().rad_mode1->click();
    EXPECT_EQ(ee(0), "41");

    // Lock box hidden (version 3.54): a radio click clears bit 7.
    load(0x6A, {{0x00, 0x81}}, 4);
    // The same starting byte 0x81 now ends as 0x02: the lock box is hidden, so its bit is not
    // carried over.
    page().rad_mode2->click();
    EXPECT_EQ(ee(0), "02");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(ExtrasPage, RowsShowTheirBytesWithSecondsAndStandInALine)
{
    // For this variant row 0 is byte 0x60 and row 1 is byte 0x70. Byte 0x20 belongs to the fading
    // bar, where 0x12 is position 4.
    load(0x267, {{0x60, 50}, {0x70, 3}, {0x20, 0x12}}, 5);
    EXPECT_EQ(page().ParamEdit[0]->text(), "50");
    EXPECT_EQ(page().ParamEdit[1]->text(), "3");
    // One step is 0.2 seconds here: 50 gives 10.0 and 3 gives 0.6. The value always shows one
    // decimal.
    EXPECT_EQ(page().ParamSecondsLabel[0]->text(), "(10.0 sec.)");
    EXPECT_EQ(page().ParamSecondsLabel[1]->text(), "(0.6 sec.)");
    EXPECT_FALSE(page().ParamSecondsLabel[0]->isHidden());
    // Rows are 25 apart and the labels sit 3 lower than the edits, so the second row has its edit
    // at 145 and its labels at 148. The first row starts at 120 to leave room for the bar.
    EXPECT_EQ(page().ParamEdit[0]->y(), 120);
    EXPECT_EQ(page().ParamEdit[1]->y(), 145);
    EXPECT_EQ(page().ParamLabel[1]->y(), 148);
    EXPECT_EQ(page().ParamSecondsLabel[1]->y(), 148);
    // The widest caption sets the column for both rows: edits begin at 10 + widest + 10, and the
    // seconds follow after the edit's 40 and a gap of 10. A longer caption therefore moves both
    // rows.
    const int widest = std::max(page().ParamLabel[0]->width(), page().ParamLabel[1]->width());
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(page().ParamLabel[k]->x(), 10);
        EXPECT_EQ(page().ParamEdit[k]->x(), widest + 20);
        EXPECT_EQ(page().ParamSecondsLabel[k]->x(), widest + 20 + 40 + 10);
    }
    // The fading bar above the rows.
    EXPECT_EQ(page().TrackBar_01->value(), 4);
    EXPECT_EQ(page().lbl_trackbar_01->pos(), QPoint(16, 50));
    EXPECT_EQ(page().TrackBar_01->y(), 70);
    EXPECT_EQ(page().lbl_trackbar_01->text(), u("Geschwindigkeit Überblendung (Fading)"));

    // A row without seconds.
    load(0x71, {{0x20, 7}, {0x2F, 3}});
    EXPECT_EQ(page().ParamEdit[0]->text(), "7");
    EXPECT_EQ(page().ParamEdit[1]->text(), "3");
    EXPECT_TRUE(page().ParamSecondsLabel[0]->isHidden());
    EXPECT_TRUE(page().ParamSecondsLabel[1]->isHidden());
    // Without a bar above them the rows start at 20 instead of 120.
    EXPECT_EQ(page().ParamEdit[0]->y(), 20);
    EXPECT_EQ(page().ParamEdit[0]->toolTip(), "1 = schnell\n255 = langsam");
}

// A number is stored with each accepted key, not at the end of editing. A refused number leaves
// the last accepted one in the byte.
TEST_F(ExtrasPage, TypingWritesEachAcceptedNumberAtOnce)
{
    load(0x69, {{0x20, 10}});
    dialogs.answerMessage(MsgButton::Cancel);
    retype(0, "300");
    // 3 and 30 were written; 300 is out of 1..255.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, rangeWarning(1, 255));
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::Cancel);
    EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::Warning);
    // 0x1E is 30, the last number in range before the third key.
    EXPECT_EQ(ee(0x20), "1E");
    // The text stays as typed; once editing ends the edit shows what the
    // byte holds, and so does the saved file.
    EXPECT_EQ(page().ParamEdit[0]->text(), "300");
    // Return ends the editing, and that is when the edit is filled again from the byte.
    QTest::keyClick(page().ParamEdit[0], Qt::Key_Return);
    EXPECT_EQ(page().ParamEdit[0]->text(), "30");
    // Steps of 0.5 seconds in this variant: 30 gives 15.0.
    EXPECT_EQ(page().ParamSecondsLabel[0]->text(), "(15.0 sec.)");
    EXPECT_EQ(save("typed.hex").ee(0x20), 30);
    EXPECT_EQ(dialogs.requests().size(), 2u) << "the save asks nothing about this page";

    // A row of 1..9: "2" is written, "25" refused.
    load(0x71, {{0x20, 7}, {0x2F, 3}});
    // Empties the record, so the next check sees only the message of this second part.
    dialogs.clearRecorded();
    dialogs.answerMessage(MsgButton::Cancel);
    retype(1, "25");
    ASSERT_EQ(dialogs.messages(), std::vector<QString>{rangeWarning(1, 9)});
    EXPECT_EQ(ee(0x2F), "02");
    EXPECT_EQ(page().ParamEdit[1]->text(), "25");
    // Leaving with Tab ends the editing just as Return does.
    QTest::keyClick(page().ParamEdit[1], Qt::Key_Tab);
    EXPECT_EQ(page().ParamEdit[1]->text(), "2");
    // The neighbouring row must keep both its byte and its text while row 1 is edited.
    EXPECT_EQ(ee(0x20), "07");
    EXPECT_EQ(page().ParamEdit[0]->text(), "7");
}

TEST_F(ExtrasPage, WrongEntriesWarnAndWriteNothing)
{
    struct {
        int code;
        const char *text;
        QString warning;
        // Whether the warning brings the focus to the edit when it was elsewhere. Text that is no
        // number does so; a number out of range does not.
        bool focusBack;
    } const cases[] = {
        {0x8, "0", rangeWarning(1, 127), false},      {0x8, "128", rangeWarning(1, 127), false},
        {0x71, "10", rangeWarning(1, 9), false},      {0x1A4100, "256", rangeWarning(1, 255), false},
        {0x1A4100, "0", rangeWarning(1, 255), false}, {0x8, "-", u(kInvalidInput), true},
        {0x8, "x", u(kInvalidInput), true},           {0x8, "1,5", u(kInvalidInput), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << " " << c.text);
        // The same paste is tried with the focus on the load button and then inside the edit,
        // because the refused text is treated differently in the two situations.
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(typing ? "pasted into the edit" : "pasted while another control has the focus");
            // Both possible row bytes hold 5, so "5" is the expected text whichever row the case
            // uses.
            load(c.code, {{0x20, 0x05}, {0x2F, 0x05}});
            // In 0x71 the limit 1..9 belongs to the second row; the other variants here have just
            // one.
            const int row = c.code == 0x71 ? 1 : 0;
            QLineEdit *edit = page().ParamEdit[row];
            // A copy of the whole EEPROM, so the comparison also catches a write to a byte that
            // has nothing to do with the row.
            const auto before = window->Hex_EE;
            if (typing)
                clickIntoEnd(edit);
            else
                window->btn_load->setFocus();
            dialogs.clearRecorded();
            dialogs.answerMessage(MsgButton::Cancel);
            // Pasted over the whole text.
            QGuiApplication::clipboard()->setText(c.text);
            // Replacing all the text in one paste hands over "128" as a whole. Typed key by key, 1
            // and 12 would be accepted and stored first.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0], c.warning);
            EXPECT_EQ(window->Hex_EE, before);
            // An edit that already had the focus keeps it after either kind of warning.
            EXPECT_EQ(window->focusWidget() == edit, typing || c.focusBack);
            // Typed text stays as typed until editing ends; text that came
            // without typing gives way to the byte's value at once.
            EXPECT_EQ(edit->text(), typing ? c.text : "5");
            // The key goes straight to the edit, whether it has the focus or not. Ending the
            // editing must bring back the byte's value without writing.
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(edit->text(), "5");
            EXPECT_EQ(window->Hex_EE, before);
        }
    }
}

TEST_F(ExtrasPage, EmptyTextIgnoredAndLeadingZerosRefilled)
{
    load(0x1A4100, {{0x20, 0x05}});
    // Leaves the edit empty: neither a write nor a warning follows, and the old value is not put
    // back while editing goes on.
    retype(0, "");
    EXPECT_EQ(ee(0x20), "05");
    EXPECT_EQ(page().ParamEdit[0]->text(), "");
    // Pasted into the empty edit: its first 0 is out of range, 7 is stored,
    // and the edit shows it once editing ends.
    QGuiApplication::clipboard()->setText("007");
    QTest::keyClick(page().ParamEdit[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ee(0x20), "07");
    EXPECT_EQ(page().ParamEdit[0]->text(), "007");
    QTest::keyClick(page().ParamEdit[0], Qt::Key_Return);
    EXPECT_EQ(page().ParamEdit[0]->text(), "7");
    // The neon time-out accepts the whole byte despite its caption.
    retype(0, "200");
    // 2, 20 and 200 all lie within 1..255, so each is stored in turn and 0xC8 remains. At 0.5
    // seconds a step this is 100.0 seconds.
    EXPECT_EQ(ee(0x20), "C8");
    EXPECT_EQ(page().ParamSecondsLabel[0]->text(), "(100.0 sec.)");
    EXPECT_TRUE(dialogs.requests().empty());
}

// Six byte values have a position on the bar. Any other byte, such as 0x80 or 0x00, is shown at
// position 5 and replaced by that position's value 0x11 during the load.
TEST_F(ExtrasPage, FadingBarReadsSixTextsAndMendsAnyOther)
{
    const struct {
        std::uint8_t byte;
        int position;
        // EEPROM text after the load. It differs from the byte only for the two values that have
        // no position.
        const char *after;
    } cases[] = {{0xFF, 0, "FF"}, {0x66, 1, "66"}, {0x33, 2, "33"}, {0x22, 3, "22"},
                 {0x12, 4, "12"}, {0x11, 5, "11"}, {0x80, 5, "11"}, {0x00, 5, "11"}};
    for (int code : {0x167, 0x267})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << code << " " << int(c.byte));
            load(code, {{0x20, c.byte}});
            EXPECT_EQ(page().TrackBar_01->minimum(), 0);
            EXPECT_EQ(page().TrackBar_01->maximum(), 5);
            EXPECT_EQ(page().TrackBar_01->value(), c.position);
            EXPECT_EQ(ee(0x20), c.after);
        }
    // The mended byte is what the save writes.
    load(0x167, {{0x20, 0x80}});
    EXPECT_EQ(save("mended.hex").ee(0x20), 0x11);

    // Moving the bar uses the same table in the other direction: position 3 writes 0x22 and
    // position 0 writes 0xFF. The bar stands at 5 after the mending, so both calls are real
    // changes.
    page().TrackBar_01->setValue(3);
    EXPECT_EQ(ee(0x20), "22");
    page().TrackBar_01->setValue(0);
    EXPECT_EQ(ee(0x20), "FF");
    EXPECT_EQ(page().TrackBar_01->value(), 0);
}

TEST_F(ExtrasPage, RunningSpeedBarShowsTheByteAndWritesOnlyWhenMoved)
{
    load(0x6F, {{0x20, 0x00}});
    // The bar begins at 1 and cannot show a stored 0, so it stands at 1 while the caption gives
    // the true byte. The byte stays "00", because filling the bar must not count as a move.
    EXPECT_EQ(page().lbl_trackbar_01->text(), "Geschwindigkeit: 0");
    EXPECT_EQ(page().TrackBar_01->minimum(), 1);
    EXPECT_EQ(page().TrackBar_01->maximum(), 255);
    EXPECT_EQ(page().TrackBar_01->value(), 1);
    EXPECT_EQ(ee(0x20), "00");
    EXPECT_TRUE(page().TrackBar_01->toolTip().isEmpty());

    page().TrackBar_01->setValue(200);
    EXPECT_EQ(ee(0x20), "C8");
    EXPECT_EQ(page().lbl_trackbar_01->text(), "Geschwindigkeit: 200");
    EXPECT_EQ(page().TrackBar_01->value(), 200);
    EXPECT_EQ(save("speed.hex").ee(0x20), 200);

    // The traffic light after it gets its own range back.
    load(0x167, {{0x20, 0x66}});
    // Both variants share one bar widget, so its range has to be set at each load. With 1..255
    // left in place, the fading positions 0..5 would not fit.
    EXPECT_EQ(page().TrackBar_01->maximum(), 5);
    EXPECT_EQ(page().TrackBar_01->value(), 1);
}

// Each box owns one half of byte 0: box 1 the upper four bits, box 2 the lower four. A click
// writes 0 for a ticked half and A for an unticked one.
TEST_F(ExtrasPage, SwitchOffBoxesReadAndRebuildByteZero)
{
    for (int code : {0x365, 0x302, 0x308, 0x30A, 0x30C}) {
        SCOPED_TRACE(code);
        load(code, {{0x00, 0xFF}});
        EXPECT_TRUE(page().cbx_zusatz_1->isChecked());
        EXPECT_TRUE(page().cbx_zusatz_2->isChecked());
        EXPECT_TRUE(page().lbl_text_1->isHidden());
        EXPECT_EQ(page().cbx_zusatz_1->text(), "OFF-Befehl der Zentrale");
        EXPECT_EQ(page().cbx_zusatz_2->y(), 190);
        EXPECT_EQ(page().lbl_zusatz3->text(), u("Abschaltfunktion: Ausgänge abschalten durch..."));
        // 0xFF shows both boxes ticked, yet a click would write 0 for a ticked half. The loaded
        // byte must therefore stay as it is until the user clicks.
        EXPECT_EQ(ee(0), "FF");
    }
    load(0x365, {{0x00, 0xAA}});
    EXPECT_FALSE(page().cbx_zusatz_1->isChecked());
    EXPECT_FALSE(page().cbx_zusatz_2->isChecked());
    // The warning is on show just while neither box is ticked, since then nothing would switch the
    // outputs off.
    EXPECT_FALSE(page().lbl_text_1->isHidden());
    EXPECT_EQ(page().lbl_text_1->text(), u("Achtung: Durchbrenn-Gefahr für Weichen-Antriebe!"));
    EXPECT_EQ(page().lbl_text_1->y(), 230);

    page().cbx_zusatz_1->click(); // only the central's OFF
    // Ticking box 1 clears the upper half: 0xAA becomes 0x0A.
    EXPECT_EQ(ee(0), "0A");
    EXPECT_TRUE(page().lbl_text_1->isHidden());
    page().cbx_zusatz_2->click();
    EXPECT_EQ(ee(0), "00");
    page().cbx_zusatz_1->click(); // only the time-out
    // Unticking box 1 puts A back into the upper half, and the lower half stays 0.
    EXPECT_EQ(ee(0), "A0");
    page().cbx_zusatz_2->click();
    EXPECT_EQ(ee(0), "AA");
    EXPECT_FALSE(page().lbl_text_1->isHidden());
}

// Box k stands for bit k - 1 of byte 0x20. Box 6 is never offered to the user here, but bit 5 must
// pass through every click unchanged.
TEST_F(ExtrasPage, NeonOutputBoxesKeepBitFive)
{
    // 0x21 is bit 0 for box 1 plus bit 5 for the hidden box 6.
    load(0x270, {{0x20, 0x21}});
    EXPECT_TRUE(page().cbx_zusatz_1->isChecked());
    for (int box : {2, 3, 4, 5, 7, 8})
        EXPECT_FALSE(page().optionBox(box)->isChecked()) << box;
    EXPECT_TRUE(page().cbx_zusatz_6->isHidden());
    // The hidden box takes its state from the byte, which is how bit 5 survives when the byte is
    // put together again.
    EXPECT_TRUE(page().cbx_zusatz_6->isChecked());
    EXPECT_EQ(page().lbl_zusatz->text(), u("Funktion der Ausgänge:"));
    EXPECT_EQ(page().cbx_zusatz_3->text(), u("Ausgang 1/2/3 = 'Schweißer'"));
    // The order on the page is not the order of the numbers: box 1 stands below box 8.
    EXPECT_EQ(page().cbx_zusatz_3->y(), 40);
    EXPECT_EQ(page().cbx_zusatz_8->y(), 160);
    EXPECT_EQ(page().cbx_zusatz_1->y(), 180);
    EXPECT_EQ(page().lbl_text_1->y(), 220);
    EXPECT_EQ(
        page().cbx_zusatz_4->toolTip(),
        u("Wenn nicht aktiviert, dann ist dieser Ausgang ein 'Neon' Effekt Ausgang, der auch als 'defekt' "
          "definiert werden kann"));

    page().cbx_zusatz_8->click();
    // 0x21 plus bit 7 gives 0xA1; the two clicks after it clear bit 0 and set bit 2, ending at
    // 0xA4.
    EXPECT_EQ(ee(0x20), "A1");
    page().cbx_zusatz_1->click();
    EXPECT_EQ(ee(0x20), "A0");
    page().cbx_zusatz_3->click();
    EXPECT_EQ(ee(0x20), "A4");
    const WrittenHex saved = save("neon.hex");
    EXPECT_EQ(saved.ee(0x20), 0xA4);

    // 0xDF has every bit set except bit 5. Clicking the seven visible boxes clears the rest, so a
    // box 6 that kept its check from the previous file would show as 0x20.
    load(0x270, {{0x20, 0xDF}});
    for (int box : {1, 2, 3, 4, 5, 7, 8})
        page().optionBox(box)->click();
    EXPECT_EQ(ee(0x20), "00"); // bit 5 was clear and stays clear
}

// The older neon firmware's two boxes: captions of their own and a click
// that is written back, so what the user sets is what is saved.
TEST_F(ExtrasPage, OlderNeonBoxesAreCaptionedAndWritten)
{
    load(0x365, {{0x00, 0xFF}}); // leaves switch-off captions on the boxes
    load(0x170, {{0x20, 0xF2}});
    EXPECT_EQ(page().lbl_zusatz->text(), "Spezial-Funktion Ausgang 9 / 10:");
    EXPECT_EQ(page().cbx_zusatz_1->text(), "Ausgang 9");
    EXPECT_EQ(page().cbx_zusatz_2->text(), "Ausgang 10");
    EXPECT_TRUE(page().cbx_zusatz_1->toolTip().isEmpty());
    // 0xF2 has bit 0 clear and bit 1 set, so box 1 is off and box 2 is on.
    EXPECT_FALSE(page().cbx_zusatz_1->isChecked());
    EXPECT_TRUE(page().cbx_zusatz_2->isChecked());
    EXPECT_EQ(ee(0x20), "F2");
    page().cbx_zusatz_1->click();
    // Only the box's own bit changes: 0xF2 becomes 0xF3 and then 0xF1, with the upper bits kept.
    EXPECT_EQ(ee(0x20), "F3");
    page().cbx_zusatz_2->click();
    EXPECT_EQ(ee(0x20), "F1");
    // The same two boxes write byte 0 in the switch-off variants. Here that byte must keep the
    // value it was loaded with.
    EXPECT_EQ(ee(0x00), "FF");
}

TEST_F(ExtrasPage, NeonBarsShowTheLevelsAndWriteWhenMoved)
{
    load(0x2A4100, {{0x40, 0x03}, {0x41, 0x20}}, 5);
    EXPECT_EQ(page().TrackBar_neon_1->value(), 3);
    // The stored 0x20 is 32, above the bar's end, so the bar stops at 15.
    EXPECT_EQ(page().TrackBar_neon_2->value(), 15);
    EXPECT_EQ(ee(0x41), "20"); // shown as 15, not written
    EXPECT_EQ(page().TrackBar_neon_1->geometry().topLeft(), QPoint(120, 170));
    EXPECT_EQ(page().TrackBar_neon_2->geometry().topLeft(), QPoint(120, 210));
    EXPECT_EQ(page().TrackBar_neon_1->width(), 180);
    EXPECT_EQ(page().lbl_fNeon_02->pos(), QPoint(10, 213));

    page().TrackBar_neon_1->setValue(7);
    EXPECT_EQ(ee(0x40), "07");
    // Moving a bar also gives it the focus.
    EXPECT_EQ(window->focusWidget(), page().TrackBar_neon_1);
    page().TrackBar_neon_2->setValue(12);
    EXPECT_EQ(ee(0x41), "0C");
    // Moving a bar refills the rows, not the bars.
    EXPECT_EQ(page().TrackBar_neon_1->value(), 7);
}

// 0xAB in byte 0 means ticked, and 0x01 serves as the other value. Unlike the mode boxes, this one
// writes the whole byte.
TEST_F(ExtrasPage, TurnoutBoxCheckedOnlyForAB)
{
    for (int code : {0x208, 0x20A, 0x202, 0x265}) {
        SCOPED_TRACE(code);
        load(code, {{0x00, 0x01}});
        EXPECT_FALSE(page().cbx_weiche_ab->isChecked());
        EXPECT_EQ(page().cbx_weiche_ab->y(), 100);
        load(code, {{0x00, 0xAB}});
        EXPECT_TRUE(page().cbx_weiche_ab->isChecked());
    }
    // Continues with the last variant of the loop, which still has 0xAB loaded and the box ticked.
    page().cbx_weiche_ab->click();
    EXPECT_EQ(ee(0), "01");
    page().cbx_weiche_ab->click();
    EXPECT_EQ(ee(0), "AB");
}

// Runs through all catalogue variants that use this page, so a new entry with page 1 is tested
// without any change here.
TEST_F(ExtrasPage, FillingWritesNothingButTheFadingByte)
{
    // Bytes a written-back control would change: no mode bit, a byte 0x20
    // that is no fading text, levels above 15, a count above 9.
    const EeBytes bytes = {{0x00, 0xC0}, {0x20, 0x80}, {0x2F, 0x33}, {0x40, 0x44},
                           {0x41, 0x55}, {0x60, 0x00}, {0x70, 0xFE}};
    for (const VariantEntry &v : variantCatalogue()) {
        if (v.page != 1)
            continue;
        for (int code : v.codes) {
            SCOPED_TRACE(testing::Message() << std::hex << code);
            // Loaded as version 3.55, so the lock box takes part in the variants that tie it to
            // the version.
            load(code, bytes, 5);
            std::array<std::string, TFormMain::EeSize> expected;
            // Bytes that the image does not set read as "FF"; those it does set must come back
            // exactly as given.
            expected.fill("FF");
            for (const auto &[index, value] : bytes)
                expected[index] = window->HexByteText[value];
            // The two fading variants are the one exception: 0x80 is no fading value and is mended
            // to 0x11 while the page fills.
            if (code == 0x167 || code == 0x267)
                expected[0x20] = "11";
            // The whole EEPROM is compared, so a stray write anywhere in it fails.
            EXPECT_EQ(window->Hex_EE, expected);
            EXPECT_FALSE(page().Busy);
        }
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

// The full round trip: 0x01 becomes 0x08 for mode 4, then 0x88 with the lock, and the time is
// stored as 99. Reloading must show the same settings.
TEST_F(ExtrasPage, EditsSurviveSaveAndReload)
{
    load(0x69, {{0x00, 0x01}, {0x20, 0x10}}, 5);
    page().rad_mode4->click();
    page().cbx_mode_bit7->click();
    retype(0, "99");
    const WrittenHex saved = save("relay.hex");
    ASSERT_TRUE(saved.wellFormed);
    EXPECT_EQ(saved.ee(0x00), 0x88);
    EXPECT_EQ(saved.ee(0x20), 99);

    // Loaded directly, because load() would build a fresh image instead of reading the saved file.
    window->LoadHexFile(QFile::encodeName(path("relay.hex")).toStdString());
    EXPECT_TRUE(page().rad_mode4->isChecked());
    EXPECT_TRUE(page().cbx_mode_bit7->isChecked());
    EXPECT_EQ(page().ParamEdit[0]->text(), "99");
    // 99 steps of 0.5 seconds are 49.5.
    EXPECT_EQ(page().ParamSecondsLabel[0]->text(), "(49.5 sec.)");
}
