// The 4-output blink-pattern page of variant 0x1, driven through the real
// window: load, what the page shows, edits by mouse, edits, boxes and copy,
// apply, discard and the save.

#include "support/BlinkFixtures.h"
#include "support/SaveFixtures.h"

#include "pages/Frame_blinkmuster.h"
#include "platform/Canvas.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

using blinkfixtures::sampleTable;
using blinkfixtures::Table;
using platform::MsgButton;

// The texts are UTF-8, so they are compared through QString::fromUtf8.
const char *const kCountWarning = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..50";
const char *const kStretchWarning = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..200";
const char *const kApplyQuestion = "Geänderte Werte übernehmen?";

// On the output images red fills a step that is on, black is its outline and white means off.
const QColor kRed(Qt::red);
const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);

// Gives the two upper-case digits in which the image is compared, high digit first: 0x3B gives 3
// and B. Bits above the low byte are dropped.
std::string hexByte(int value)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4 & 15], digits[value & 15]};
}

// The tests read three places: the widgets, the page's BlinkTable and the image words behind
// romLow() and romHigh(). An edit changes the first two at once and the image only on apply. The
// table has a block of 64 bytes for each of four addresses, so address 3 starts at 128. In a
// block, bytes 0 to 49 are the steps, with output k in bit k - 1; byte 53 is the count, 54 the
// stretch and 55 the flags.
class BlinkPage : public BlinkPageTest
{
protected:
    // Waits until the window is exposed, so that mouse and focus act on widgets really shown.
    // Tests that only read the page's values and drawings can use load() alone.
    void loadShown(const Table &table = sampleTable())
    {
        load(table);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Outputs count from 1 to 4 as on the page; other numbers would leave the array.
    platform::Canvas *image(int output) const
    {
        platform::Canvas *const all[] = {page().Image_Blink1, page().Image_Blink2, page().Image_Blink3,
                                         page().Image_Blink4};
        return all[output - 1];
    }
    QColor at(int output, int x, int y) const { return image(output)->pixel(x, y); }
    // The apply button doubles as the sign of pending changes: it is enabled while the page
    // differs from the image.
    bool applyEnabled() const { return page().blinkmuster_btn_uebernehmen->isEnabled(); }

    // A drag with the left button on an output image, as the user does it.
    void drag(int output, QPoint from, QPoint to)
    {
        // Tests pass the same point twice for a single click.
        QTest::mousePress(image(output), Qt::LeftButton, {}, from);
        QTest::mouseMove(image(output), to);
        QTest::mouseRelease(image(output), Qt::LeftButton, {}, to);
    }

    // The file name is queued before the click. Tests in which the save must stop at the question
    // click the button themselves, so that no unused answer remains.
    void save(const QString &name)
    {
        dialogs.answerSave(path(name));
        window->btn_save->click();
    }
};

} // namespace

TEST_F(BlinkPage, ShowsTheFirstAddressAsLoaded)
{
    loadShown();
    EXPECT_TRUE(page().blinkmuster_rad_a1->isChecked());
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "10");
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "10");
    // Stretch 10 times 20 ms is 0.20 s for a step, and ten such steps take 2000 ms.
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo1->text(), "Zeit-Raster = 0.20");
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 2000 ms");
    EXPECT_TRUE(page().blinkmuster_cbx_loop->isChecked());
    EXPECT_TRUE(page().blinkmuster_cbx_out1->isChecked());
    EXPECT_TRUE(page().blinkmuster_cbx_out3->isChecked());
    EXPECT_FALSE(page().blinkmuster_cbx_out4->isChecked());
    EXPECT_FALSE(image(3)->isHidden());
    EXPECT_TRUE(image(4)->isHidden());
    // The copy button of the shown address is off.
    EXPECT_FALSE(page().blinkmuster_btn_copy1->isEnabled());
    EXPECT_TRUE(page().blinkmuster_btn_copy2->isEnabled());
    EXPECT_TRUE(page().blinkmuster_btn_copy4->isEnabled());
    EXPECT_FALSE(applyEnabled());
    EXPECT_FALSE(page().Busy);
    EXPECT_TRUE(dialogs.requests().empty());

    for (int k = 1; k <= 4; ++k) {
        // The images stand 48 apart and are 41 high, so the one of output 4 begins at y 240.
        EXPECT_EQ(image(k)->geometry(), QRect(40, 96 + 48 * (k - 1), 384, 41)) << k;
        EXPECT_EQ(image(k)->image().size(), QSize(384, 41)) << k;
    }
    // Ten steps share 374 of the 384 columns. Starts are cut to whole pixels: step 9 begins at 9 x
    // 37.4 = 336.6, drawn at 336.
    EXPECT_FLOAT_EQ(page().StepWidth, 37.4f);
    // Address 1: Out#1 on at even steps, Out#2 at every third; steps 0, 37,
    // 74, ... 336, ending at 374. An on step is a bar from row 8 down, its
    // outline at its first and last column and on row 8.
    EXPECT_EQ(at(1, 0, 20), kBlack);
    EXPECT_EQ(at(1, 10, 8), kBlack);
    EXPECT_EQ(at(1, 10, 7), kWhite);
    EXPECT_EQ(at(1, 10, 9), kRed);
    EXPECT_EQ(at(1, 10, 40), kRed); // the lower outline lies below the image
    EXPECT_EQ(at(1, 36, 20), kBlack);
    EXPECT_EQ(at(1, 50, 20), kWhite); // step 1 off
    EXPECT_EQ(at(1, 74, 20), kBlack);
    EXPECT_EQ(at(1, 80, 20), kRed);
    EXPECT_EQ(at(1, 350, 20), kWhite); // step 9 off
    EXPECT_EQ(at(2, 350, 20), kRed);   // step 9 on for Out#2
    EXPECT_EQ(at(2, 373, 20), kBlack);
    EXPECT_EQ(at(2, 374, 20), kWhite);
    EXPECT_EQ(at(2, 50, 20), kWhite);
    // A stride of 7 columns is narrower than a step, so each step is sampled several times.
    for (int x = 0; x < 384; x += 7)
        EXPECT_EQ(at(3, x, 30), kWhite) << x; // no step drives Out#3
}

TEST_F(BlinkPage, FillingWritesNothingIntoTheImage)
{
    Table table = sampleTable();
    table[53] = 0x00; // clamped on the page, not in the image
    table[54] = 0xFF;
    load(table);
    // All 256 words are compared with the loaded table. If the clamped values had been written,
    // word 53 would hold 01 and word 54 C8.
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(romLow(i), hexByte(table[i])) << i;
        ASSERT_EQ(romHigh(i), "34") << i;
    }
}

TEST_F(BlinkPage, CountAndStretchOutsideTheirRangeAreShownClampedAndPending)
{
    // Each case gives the loaded bytes, the texts shown, the values kept in the table and the two
    // labels. Count 0xFF becomes 50, and 50 steps of 200 ms make 10000 ms.
    struct {
        int count, stretch;
        const char *countShown, *stretchShown;
        int countStored, stretchStored;
        const char *raster, *total; // from the values shown: stretch x 20 ms, times the count
    } const cases[] = {
        {0x00, 10, "1", "10", 1, 10, "Zeit-Raster = 0.20", "Gesamtzeit = 200 ms"},
        {0xFF, 10, "50", "10", 50, 10, "Zeit-Raster = 0.20", "Gesamtzeit = 10000 ms"},
        {10, 0x00, "10", "1", 10, 1, "Zeit-Raster = 0.02", "Gesamtzeit = 200 ms"},
        {10, 0xFF, "10", "200", 10, 200, "Zeit-Raster = 4.00", "Gesamtzeit = 40000 ms"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(n);
        Table table = sampleTable();
        table[53] = static_cast<std::uint8_t>(c.count);
        table[54] = static_cast<std::uint8_t>(c.stretch);
        load(table, QString("range%1.hex").arg(n++));
        EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), c.countShown);
        EXPECT_EQ(page().blinkmuster_edt_stretch->text(), c.stretchShown);
        EXPECT_EQ(page().blinkmuster_lbl_KurveInfo1->text(), c.raster);
        EXPECT_EQ(page().blinkmuster_lbl_KurveInfo2->text(), c.total);
        EXPECT_EQ(page().BlinkTable[53], c.countStored);
        EXPECT_EQ(page().BlinkTable[54], c.stretchStored);
        // Clamping alone makes the table differ from the image, so the apply button comes on
        // without an edit by the user.
        EXPECT_TRUE(applyEnabled());
        EXPECT_EQ(romLow(53), hexByte(c.count)) << "the image keeps its byte until apply";
        page().blinkmuster_btn_uebernehmen->click();
        EXPECT_EQ(romLow(53), hexByte(c.countStored));
        EXPECT_EQ(romLow(54), hexByte(c.stretchStored));
    }
    // Count 1: one step across the whole width.
    Table table = sampleTable();
    table[53] = 0;
    load(table, "one.hex");
    // Step 0 is on for Out#1 and now covers columns 0 to 373, so the middle is filled and the
    // outline closes at 373.
    EXPECT_EQ(at(1, 200, 20), kRed);
    EXPECT_EQ(at(1, 373, 20), kBlack);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(BlinkPage, TypedCountsAreClampedAndShown)
{
    loadShown();
    struct {
        const char *typed;
        int stored;
        const char *shown;
    } const cases[] = {{"70", 50, "50"}, {"0", 1, "1"}, {"-5", 1, "1"}, {"25", 25, "25"}, {"+7", 7, "7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the loaded count with nothing pending; otherwise the apply button
        // could still be on from the case before.
        page().blinkmuster_btn_verwerfen->click();
        ASSERT_FALSE(applyEnabled());
        page().blinkmuster_edt_Anzahl->setText(c.typed);
        EXPECT_EQ(page().BlinkTable[53], c.stored);
        // The page writes the accepted number back into the edit: 70 turns into 50, and +7 loses
        // its sign.
        EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), c.shown);
        EXPECT_TRUE(applyEnabled());
        EXPECT_EQ(romLow(53), "0A");
    }
    // 25 steps are drawn 14.96 pixels wide: step 24 ends at 374.
    page().blinkmuster_edt_Anzahl->setText("25");
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 5000 ms");
    EXPECT_EQ(at(1, 359, 20), kBlack); // step 24 (even) begins at 359
    EXPECT_EQ(at(1, 373, 20), kBlack);

    page().blinkmuster_edt_stretch->setText("250");
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "200");
    page().blinkmuster_edt_Anzahl->setText("50");
    // 200 x 20 ms is 4 s for a step, and 50 steps make 200000 ms, the longest pattern the two
    // ranges allow.
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo1->text(), "Zeit-Raster = 4.00");
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 200000 ms");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(BlinkPage, WrongEntriesGiveTheWarningAndStoreNothing)
{
    loadShown();
    struct {
        QLineEdit *edit;
        const char *warning;
        int entry;
    } const cases[] = {
        {page().blinkmuster_edt_Anzahl, kCountWarning, 53},
        {page().blinkmuster_edt_stretch, kStretchWarning, 54},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        page().blinkmuster_btn_verwerfen->click();
        dialogs.clearRecorded();
        // With the focus on another widget first, finding it on the edit afterwards shows that the
        // warning put it there.
        page().blinkmuster_cbx_loop->setFocus();
        dialogs.answerMessage(MsgButton::Cancel);
        c.edit->setText("1x");
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].text, QString::fromUtf8(c.warning));
        EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::Cancel);
        EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::Warning);
        EXPECT_EQ(window->focusWidget(), c.edit);
        EXPECT_EQ(page().BlinkTable[c.entry], 10);
        // A refused entry is no change, so there is nothing to apply.
        EXPECT_FALSE(applyEnabled());

        // Deleting the whole text does nothing.
        c.edit->clear();
        EXPECT_EQ(page().BlinkTable[c.entry], 10);
        EXPECT_FALSE(applyEnabled());
        // The count is still the one from the wrong entry: an empty edit brings up no second
        // warning.
        EXPECT_EQ(dialogs.requests().size(), 1u);
        c.edit->setText("10");
    }
}

TEST_F(BlinkPage, UpDownButtonsStepWithinTheRange)
{
    loadShown();
    page().UpDown3->stepUp();
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "11");
    EXPECT_EQ(page().BlinkTable[53], 11);
    EXPECT_TRUE(applyEnabled());
    page().blinkmuster_edt_Anzahl->setText("50");
    // The buttons have to start from the typed text. From their own last value, 11, this step
    // would give 12 instead of staying at 50.
    page().UpDown3->stepUp();
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "50");
    page().blinkmuster_edt_stretch->setText("1");
    page().UpDown4->stepDown();
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "1");
    page().UpDown4->stepUp();
    EXPECT_EQ(page().BlinkTable[54], 2);
}

TEST_F(BlinkPage, DrawingWithTheMouseSetsAndClearsSteps)
{
    loadShown();
    // Out#2 step 1 (x 37..73) is off: a press on row 5 draws it on.
    drag(2, QPoint(50, 5), QPoint(50, 5));
    // Only the bit of Out#2 is added; the upper half of the step byte, 0x50, stays.
    EXPECT_EQ(page().BlinkTable[1], 0x50 | 0x02);
    EXPECT_EQ(at(2, 50, 20), kRed);
    EXPECT_TRUE(applyEnabled());
    // Rows 0..24 mean on, 25..40 off.
    drag(2, QPoint(50, 25), QPoint(50, 25));
    EXPECT_EQ(page().BlinkTable[1], 0x50);
    EXPECT_EQ(at(2, 50, 20), kWhite);
    // Row 24 is the last one that means on, just above the row 25 tried before.
    drag(2, QPoint(50, 24), QPoint(50, 24));
    EXPECT_EQ(page().BlinkTable[1], 0x52);

    // Held far to the right: step 49, never beyond; to the left: step 0.
    const Table before = sampleTable();
    // 5000 / 37.4 would be step 133, a byte in the block of address 3. The step is held at 49, the
    // last step byte, even though only ten steps are shown.
    drag(1, QPoint(200, 5), QPoint(5000, 5));
    EXPECT_EQ(page().BlinkTable[49], 0x51); // stored, though not drawn
    EXPECT_EQ(page().BlinkTable[50], before[50]);
    // The press on row 5 means on, but the drag ends on row 30, which means off, and the last
    // point decides.
    drag(1, QPoint(5, 5), QPoint(-40, 30));
    EXPECT_EQ(page().BlinkTable[0], 0x52); // Out#1 cleared, Out#2 kept
    EXPECT_EQ(at(1, 10, 20), kWhite);
    EXPECT_EQ(at(2, 10, 20), kRed);

    // A move without a button held draws nothing.
    QTest::mouseMove(image(3), QPoint(10, 5));
    EXPECT_EQ(page().BlinkTable[0], 0x52);
    // Nothing reached the image.
    EXPECT_EQ(romLow(1), "50");
}

TEST_F(BlinkPage, OutputBoxesAndLoopChangeOnlyTheirFlag)
{
    loadShown();
    page().blinkmuster_cbx_out3->setChecked(false);
    // The sample's flags are 0x7B. Out#3 is bit 6, and without it 0x3B remains.
    EXPECT_EQ(page().BlinkTable[55], 0x3B);
    EXPECT_TRUE(image(3)->isHidden());
    EXPECT_EQ(page().BlinkTable[0], 0x53); // steps keep their bits
    EXPECT_TRUE(applyEnabled());
    // Discard brings back 0x7B, so the next changes start from the loaded flags again.
    page().blinkmuster_btn_verwerfen->click();

    page().blinkmuster_cbx_out4->setChecked(true);
    // Out#4 is bit 7, which makes 0xFB of 0x7B. Clearing the loop bit, bit 0, then gives 0xFA.
    EXPECT_EQ(page().BlinkTable[55], 0xFB);
    EXPECT_FALSE(image(4)->isHidden());
    page().blinkmuster_cbx_loop->setChecked(false);
    EXPECT_EQ(page().BlinkTable[55], 0xFA);
    page().blinkmuster_btn_uebernehmen->click();
    EXPECT_EQ(romLow(55), "FA");
    EXPECT_FALSE(applyEnabled());
}

TEST_F(BlinkPage, SwitchingAddressesShowsTheirParameters)
{
    loadShown();
    // Address 3 equals address 1 in count, stretch and flags: nothing pending.
    page().blinkmuster_rad_a3->setChecked(true);
    EXPECT_FALSE(applyEnabled());
    // The block offset is 64 bytes for each address before the chosen one.
    EXPECT_EQ(page().SelectedBlock(), 128);
    EXPECT_EQ(at(2, 10, 20), kRed); // steps 0x02
    EXPECT_EQ(at(1, 10, 20), kWhite);
    EXPECT_FALSE(page().blinkmuster_btn_copy3->isEnabled());
    EXPECT_TRUE(page().blinkmuster_btn_copy1->isEnabled());

    // Address 2 differs in count: the apply button comes on without an edit.
    page().blinkmuster_rad_a2->setChecked(true);
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "20");
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "25");
    // Stretch 25 gives 500 ms a step, and 20 steps take 10000 ms.
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo1->text(), "Zeit-Raster = 0.50");
    EXPECT_EQ(page().blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 10000 ms");
    EXPECT_FALSE(page().blinkmuster_cbx_loop->isChecked());
    EXPECT_FALSE(image(4)->isHidden());
    // The same 374 columns are now shared by 20 steps.
    EXPECT_FLOAT_EQ(page().StepWidth, 18.7f);
    EXPECT_EQ(at(4, 370, 20), kRed);  // step 19 ends at 374
    EXPECT_EQ(at(4, 374, 20), kWhite);
    EXPECT_TRUE(applyEnabled());
    // The table itself is unchanged.
    EXPECT_EQ(page().BlinkTable[64 + 53], 20);
    EXPECT_EQ(page().BlinkTable[53], 10);
}

TEST_F(BlinkPage, CopyTakesTheWholeBlockOfAnotherAddress)
{
    loadShown();
    const Table table = sampleTable();
    // The button copies address 2, bytes 64 to 127, over the shown address 1, bytes 0 to 63. The
    // source and the other blocks must stay as they are.
    page().blinkmuster_btn_copy2->click();
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(page().BlinkTable[i], table[64 + i]) << i;
    for (int i = 64; i < 256; ++i)
        EXPECT_EQ(page().BlinkTable[i], table[i]) << i;
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "20");
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "25");
    EXPECT_TRUE(page().blinkmuster_cbx_out4->isChecked());
    EXPECT_EQ(at(3, 10, 20), kRed);
    EXPECT_TRUE(applyEnabled());
    // A copy is an edit like the others: the image keeps its count of 10 (0A) until apply.
    EXPECT_EQ(romLow(53), "0A");

    page().blinkmuster_btn_uebernehmen->click();
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(romLow(i), hexByte(table[64 + i])) << i;
        // Apply replaces the low bytes only, so each word keeps its high byte.
        EXPECT_EQ(romHigh(i), "34") << i;
    }
}

TEST_F(BlinkPage, ApplyWritesTheLowBytesAndTheSaveCarriesThem)
{
    loadShown();
    drag(3, QPoint(10, 5), QPoint(10, 5)); // step 0, Out#3 on
    // The edit in address 1 is still pending when address 4 is chosen. One apply has to write the
    // changes of both blocks.
    page().blinkmuster_rad_a4->setChecked(true);
    page().blinkmuster_edt_stretch->setText("7");
    page().blinkmuster_btn_uebernehmen->click();
    EXPECT_FALSE(applyEnabled());

    Table expected = sampleTable();
    // The loaded step byte 0x53 with bit 2 for Out#3 gives 0x57.
    expected[0] = 0x57;
    expected[192 + 54] = 7;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(romLow(i), hexByte(expected[i])) << i;
        EXPECT_EQ(romHigh(i), "34") << i;
    }

    save("applied.hex"); // nothing pending: no question
    ASSERT_EQ(dialogs.messages().size(), 0u);
    // A program word takes two bytes in the file, low byte first. The table begins at word 0x300,
    // so entry 53 is word 0x335 and its low byte lies at 0x66A.
    const WrittenHex written = readWrittenHex(path("applied.hex"));
    EXPECT_TRUE(written.wellFormed);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(written.bytes.at(2 * (0x300 + i)), expected[i]) << i;
        EXPECT_EQ(written.bytes.at(2 * (0x300 + i) + 1), 0x34) << i;
    }

    // Reloaded, the page shows what was saved.
    window->LoadHexFile(path("applied.hex").toStdString());
    EXPECT_TRUE(page().blinkmuster_rad_a4->isChecked()); // the selection stays
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "7");
    EXPECT_FALSE(applyEnabled());
}

TEST_F(BlinkPage, DiscardReadsTheImageAgain)
{
    loadShown();
    page().blinkmuster_edt_Anzahl->setText("3");
    drag(1, QPoint(50, 5), QPoint(50, 5));
    page().blinkmuster_cbx_out1->setChecked(false);
    // The copy goes over the edits made before it, so all 64 bytes of address 1 now come from
    // address 4. The discard has to bring every one back.
    page().blinkmuster_btn_copy4->click();
    ASSERT_TRUE(applyEnabled());

    page().blinkmuster_btn_verwerfen->click();
    EXPECT_FALSE(applyEnabled());
    const Table table = sampleTable();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(page().BlinkTable[i], table[i]) << i;
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "10");
    EXPECT_EQ(page().blinkmuster_edt_stretch->text(), "10");
    EXPECT_TRUE(page().blinkmuster_cbx_out1->isChecked());
    EXPECT_FALSE(image(1)->isHidden());
    EXPECT_EQ(at(1, 50, 20), kWhite);
    EXPECT_EQ(at(1, 10, 20), kRed);
}

TEST_F(BlinkPage, SaveAsksAboutPendingEditsYesAppliesThem)
{
    loadShown();
    page().blinkmuster_edt_Anzahl->setText("12");
    // This answers the question about the page; save() queues the file name for the dialog that
    // follows.
    dialogs.answerMessage(MsgButton::Yes);
    save("yes.hex");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, QString::fromUtf8(kApplyQuestion));
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_FALSE(applyEnabled());
    // The typed 12 is 0C in the image, written there before the file is.
    EXPECT_EQ(romLow(53), "0C");
    EXPECT_EQ(readWrittenHex(path("yes.hex")).bytes.at(2 * (0x300 + 53)), 12);

    // Applied: the next save asks nothing.
    save("again.hex");
    // Still the one message of the first save.
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(BlinkPage, SaveAsksAboutPendingEditsNoSavesNothing)
{
    loadShown();
    page().blinkmuster_edt_Anzahl->setText("12");
    // None has to stop the save just as No does, with the edit left pending for another try.
    for (MsgButton answer : {MsgButton::No, MsgButton::None}) {
        dialogs.answerMessage(answer);
        // No file name is queued, since the save must end before it asks for one. The check of the
        // request kinds below confirms that.
        window->btn_save->click();
        EXPECT_TRUE(applyEnabled());
        EXPECT_EQ(romLow(53), "0A");
    }
    EXPECT_EQ(dialogs.messages().size(), 2u);
    for (const DialogRequest &request : dialogs.requests())
        EXPECT_EQ(request.kind, DialogRequest::Kind::Message);
}

TEST_F(BlinkPage, EditsLeftForAnEarlierImageNeverReachTheNextOne)
{
    loadShown();
    page().blinkmuster_edt_Anzahl->setText("12");
    const QString plain = accessoryFirmware(0x5, AddressFormat::Motorola).writeTo(path("plain.hex"));
    window->LoadHexFile(plain.toStdString());
    EXPECT_TRUE(page().isHidden());
    save("plain-out.hex"); // no question about the hidden page
    EXPECT_TRUE(dialogs.messages().empty());
    const WrittenHex written = readWrittenHex(path("plain-out.hex"));
    const auto count = written.bytes.find(2 * (0x300 + 53));
    // The file may leave this word out or hold FF in it; either way the 12 left on the page did
    // not get there.
    EXPECT_TRUE(count == written.bytes.end() || count->second == 0xFF);

    // Shown again, the page starts afresh from the new image.
    Table table = sampleTable();
    table[53] = 9;
    load(table, "second.hex");
    // The count comes from the new image, not from the 12 typed earlier.
    EXPECT_EQ(page().blinkmuster_edt_Anzahl->text(), "9");
    EXPECT_FALSE(applyEnabled());
}
