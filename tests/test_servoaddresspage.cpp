// The servo address page: the byte codes of its combos, the pulse
// arithmetic, and the page in the real window over loaded servo decoder
// images: what it shows, what its edits put into the working copy, and
// what the curve page's apply and the save then write.

#include "support/InfoFixtures.h"
#include "support/ServoAddressFixtures.h"

#include "pages/Frame_morv.h"
#include "pages/Frame_morv_adr.h"
#include "pages/ServoAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

using namespace servoaddress;

// BitToIndex answers 0 both for bit 0 and for "no bit among 0 to 7", so a caller cannot tell 0x00
// from 0x01 by the result. Bits above 7 are ignored: 0x100 gives 0, while 0x140 gives 6 because
// 0x40 is the lowest bit left.
TEST(ServoAddressCodes, BitToIndexIsTheLowestOfBitsZeroToSeven)
{
    const struct {
        int flags, index;
    } cases[] = {{0x00, 0}, {0x01, 0}, {0x02, 1}, {0x06, 1}, {0x80, 7}, {0x100, 0}, {0x140, 6}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(BitToIndex(c.flags), c.index) << c.flags;
    // The way back is defined for 0 to 7; an index outside that range, such as the -1 of a combo
    // without a selection, yields no bit at all.
    const struct {
        int index, bit;
    } back[] = {{0, 0x01}, {3, 0x08}, {7, 0x80}, {8, 0}, {-1, 0}};
    for (const auto &c : back)
        EXPECT_EQ(IndexToBit(c.index), c.bit) << c.index;
}

// Byte A holds the action in its high nibble and the servo in its low one; byte B holds the curve
// high and the relay low. Each nibble carries one bit per choice, not a number, so 0x4 stands for
// the third item.
TEST(ServoAddressCodes, AddressBytesGiveTheItemsShown)
{
    EXPECT_EQ(servoIndex(0x12), 1);  // "Servo 2"
    EXPECT_EQ(actionIndex(0x12), 1); // "Start Loop"
    EXPECT_EQ(servoIndex(0x10), 0);
    // The action nibble is read differently from the other three: "Start" is the empty nibble, so
    // the bits 0x10, 0x20 and 0x40 begin at index 1. For servo, curve and relay the first bit is
    // already index 0, and an empty nibble falls back to 0 as well.
    EXPECT_EQ(actionIndex(0x00), 0); // "Start"
    EXPECT_EQ(actionIndex(0x20), 2);
    EXPECT_EQ(actionIndex(0x40), 3);
    EXPECT_EQ(actionIndex(0x30), 1); // several bits: the lowest
    EXPECT_EQ(actionIndex(0x80), 4); // beyond the four items
    EXPECT_EQ(curveIndex(0x00), 0);
    EXPECT_EQ(relayIndex(0x00), 0);
    EXPECT_EQ(curveIndex(0x84), 3); // "Kurve 4"
    EXPECT_EQ(relayIndex(0x84), 2); // "Relais 3"
}

// Two choices share a byte, so a setter must leave the neighbour's nibble alone. withServo(0x21,
// 2) clears the low nibble, sets bit 2 (0x4) and keeps the 0x20.
TEST(ServoAddressCodes, AChosenItemReplacesOnlyItsNibble)
{
    EXPECT_EQ(withServo(0x21, 2), 0x24);
    EXPECT_EQ(withServo(0x1F3, 0), 0x1F1); // higher bits kept
    EXPECT_EQ(withAction(0x13, 2), 0x23);
    // Action 0 clears its nibble, whereas curve 0 below sets 0x10. An empty curve nibble and 0x10
    // therefore read as the same item, but choosing that item writes 0x10.
    EXPECT_EQ(withAction(0x43, 0), 0x03);
    EXPECT_EQ(withAction(0x05, 3), 0x45);
    EXPECT_EQ(withCurve(0x35, 3), 0x85);
    EXPECT_EQ(withCurve(0x85, 0), 0x15);
    EXPECT_EQ(withRelay(0x85, 1), 0x82);
}

// One unit is 8 microseconds, so offset 125 is 1000. The factor adds units to the offset in two
// arms: 128 to 253 add factor - 127 (1 to 126), and 1 to 127 add factor + 126 (127 to 253). With
// offset 125, factor 200 gives (125 + 73) x 8 = 1584. The codes 0, 254 and 255 lie on neither arm
// and add 127, as factor 1 does.
TEST(PulseArithmetic, MinimumAndMaximumTimes)
{
    const struct {
        int offset, factor, minUs, maxUs;
    } cases[] = {
        {125, 0, 1000, 2016},   {125, 127, 1000, 3024}, {125, 128, 1000, 1008}, {125, 200, 1000, 1584},
        {125, 253, 1000, 2008}, {255, 127, 2040, 4064}, {50, 255, 400, 1416},   {125, 254, 1000, 2016},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.factor);
        EXPECT_EQ(pulseMicroseconds(c.offset), c.minUs);
        EXPECT_EQ(pulseMicroseconds(pulseMaximum(c.offset, c.factor)), c.maxUs);
    }
}

// Walks the whole scale from its low end 128 up to 253, across the jump to 1 and on to 127. That
// is 125 + 1 + 126 = 252 steps, each raising the maximum by exactly one unit, so the seam between
// the arms must not show.
TEST(PulseArithmetic, TheMaximumRisesOneUnitPerButtonStepAlongTheScale)
{
    const int offset = 100;
    int factor = 128;
    EXPECT_EQ(pulseMaximum(offset, factor), offset + 1);
    for (int step = 0; step < 252; ++step) {
        const int next = steppedFactor(factor, 1);
        ASSERT_EQ(pulseMaximum(offset, next), pulseMaximum(offset, factor) + 1) << factor;
        factor = next;
    }
    EXPECT_EQ(factor, 127);
    EXPECT_EQ(pulseMaximum(offset, factor), offset + 253);
    EXPECT_EQ(steppedFactor(factor, 1), 127);
}

// Steps count along the scale and not in the byte value. 250 is position 123, ten more is 133, and
// 133 - 126 gives 7; 5 is position 131, ten less is 121, which is 248. Results past an end stop at
// 128 or 127. The codes off the scale step too: 255 counts as position 128 and goes up to 3, 0
// counts as position 126 and goes down to 252.
TEST(PulseArithmetic, FactorStepsWrapAndStopAtTheArmEnds)
{
    const struct {
        int factor, step, result;
    } cases[] = {
        {127, 1, 127}, {128, -1, 128}, {120, 10, 127}, {130, -10, 128}, {253, 1, 1},  {1, -1, 253},
        {250, 10, 7},  {5, -10, 248},  {255, 1, 3},    {255, -1, 1},    {0, -1, 252}, {60, 10, 70},
        {200, -10, 190},
    };
    for (const auto &c : cases)
        EXPECT_EQ(steppedFactor(c.factor, c.step), c.result) << c.factor << " " << c.step;
}

// The clamp applies to the result and not to the start value, so a stored 20 stepped by 1 jumps to
// 50 instead of becoming 21.
TEST(PulseArithmetic, OffsetStepsStayWithin50To255)
{
    const struct {
        int offset, step, result;
    } cases[] = {{255, 1, 255}, {255, 10, 255}, {250, 10, 255}, {50, -1, 50},
                 {55, -10, 50}, {20, 1, 50},    {100, 10, 110}, {100, -1, 99}};
    for (const auto &c : cases)
        EXPECT_EQ(steppedOffset(c.offset, c.step), c.result) << c.offset << " " << c.step;
}

namespace
{

class ServoAddressPage : public ServoPageTest
{
protected:
    TFrameMorvAdr &page() const { return *window->FrameMorvAdr1; }
    TFrameMorv &curvePage() const { return *window->FrameMorv1; }
    QPushButton *apply() const { return curvePage().servo_btn_uebernehmen; }
    // Reads the curve page's table, the working copy that both servo pages share. It differs from
    // the image read by romLow until an apply has run.
    int entry(int record, int e) const { return curvePage().ServoTable.record(record)[e]; }
    // The low byte of a program word in the image.
    std::string romLow(int word) const { return window->Hex_ROM[2 * word]; }

    // isHidden reports the widget's own hide state, so the check does not need the window or the
    // parents to be on screen, as isVisible would. A widget inside a hidden group can thus still
    // count as shown.
    static bool shown(const QWidget *widget) { return !widget->isHidden(); }
};

struct LayoutCase {
    int variant;
    bool full; // servos 2-4, relays, addresses 5-8
    std::array<const char *, 4> captions;
};

} // namespace

TEST_F(ServoAddressPage, EachVariantShowsItsGroupsRowsAndCaptions)
{
    const std::array<const char *, 4> plain = {"Adresse 01", "Adresse 02", "Adresse 03", "Adresse 04"};
    // 0xD3 first and last: a later load must hide and show again.
    const LayoutCase cases[] = {
        {0xD3, true, plain},
        {0xD2, false, plain},
        {0x4200, false, {"Adresse 01 ein", "Adresse 01 aus", "Adresse 02 ein", "Adresse 02 aus"}},
        {0x1D2, false, plain},
        {0xD3, true, plain},
    };
    // All variants go through one window, so what a load leaves behind would show up in the next
    // round. The counter gives each file its own name.
    int n = 0;
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.variant);
        load(servoFirmware(c.variant), QString("servo%1.hex").arg(n++));
        ASSERT_EQ(window->VariantId, c.variant);
        ASSERT_TRUE(shown(&page()));

        EXPECT_TRUE(shown(page().GroupBox_Servo1));
        for (QGroupBox *group : {page().GroupBox_Servo2, page().GroupBox_Servo3, page().GroupBox_Servo4})
            EXPECT_EQ(shown(group), c.full) << group->objectName().toStdString();
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(page().AddressLabel[a]->text().toStdString(), c.captions[a]);
            EXPECT_TRUE(shown(page().AddressLabel[a]));
            EXPECT_TRUE(shown(page().ActionCombo[a]));
            EXPECT_TRUE(shown(page().CurveCombo[a]));
        }
        // The captions of addresses 5 to 8 do not vary with the decoder; their text is checked
        // even where the label is hidden.
        for (int a = 4; a < 8; ++a) {
            EXPECT_EQ(page().AddressLabel[a]->text(), QString("Adresse 0%1:").arg(a + 1));
            EXPECT_EQ(shown(page().AddressLabel[a]), c.full);
            EXPECT_EQ(shown(page().ActionCombo[a]), c.full);
            EXPECT_EQ(shown(page().CurveCombo[a]), c.full);
        }
        // The reduced layout drops the servo and relay combos for all eight addresses, while the
        // first four keep their action and curve combos.
        for (int a = 0; a < 8; ++a) {
            EXPECT_EQ(shown(page().ServoCombo[a]), c.full) << a;
            EXPECT_EQ(shown(page().RelaisCombo[a]), c.full) << a;
        }
        // Filling is no edit.
        EXPECT_FALSE(apply()->isEnabled());
        EXPECT_FALSE(page().Busy);
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(ServoAddressPage, ShowsTheAddressBytesOfTheImage)
{
    // Addresses 1 to 4 lie in entries 103 and 104 of records 1 to 4, addresses 5 to 8 in entries
    // 106 and 107 of the same records. Address 8 is thus record 4, entries 106 and 107.
    HexBuilder hex = servoFirmware(0xD3);
    setServoEntry(hex, 1, 103, 0x12); // address 1: Servo 2, Start Loop
    setServoEntry(hex, 1, 104, 0x84); //            Kurve 4, Relais 3
    setServoEntry(hex, 2, 103, 0x10); // address 2: Servo 1, Start Loop
    setServoEntry(hex, 3, 103, 0x80); // address 3: no action item
    setServoEntry(hex, 4, 103, 0x28); // address 4: Servo 4, Abbruch
    setServoEntry(hex, 1, 106, 0x44); // address 5: Servo 3, Beenden
    setServoEntry(hex, 1, 107, 0x21); //            Kurve 2, Relais 1
    setServoEntry(hex, 4, 107, 0x0F); // address 8: Kurve 1, Relais 1
    load(hex);

    // The action decides whether curve and relay appear: items 2 and 3 (Abbruch, Beenden) hide
    // them. Address 3 holds 0x80, whose index 4 has no item, so its combo ends at -1 and the curve
    // stays visible.
    const struct {
        int address, servo, action, curve, relay;
        bool curveShown;
    } rows[] = {
        {1, 1, 1, 3, 2, true}, {2, 0, 1, 0, 0, true}, {3, 0, -1, 0, 0, true},
        {4, 3, 2, 0, 0, false}, {5, 2, 3, 1, 0, false}, {8, 0, 0, 0, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.address);
        const int a = r.address - 1;
        EXPECT_EQ(page().ServoCombo[a]->currentIndex(), r.servo);
        EXPECT_EQ(page().ActionCombo[a]->currentIndex(), r.action);
        EXPECT_EQ(page().CurveCombo[a]->currentIndex(), r.curve);
        EXPECT_EQ(page().RelaisCombo[a]->currentIndex(), r.relay);
        EXPECT_EQ(shown(page().CurveCombo[a]), r.curveShown);
        EXPECT_EQ(shown(page().RelaisCombo[a]), r.curveShown);
    }
    EXPECT_EQ(page().ServoCombo[0]->currentText(), "Servo 2");
    EXPECT_EQ(page().ActionCombo[0]->currentText(), "Start Loop");
    EXPECT_EQ(page().CurveCombo[0]->currentText(), "Kurve 4");
    EXPECT_EQ(page().RelaisCombo[0]->currentText(), "Relais 3");
    EXPECT_EQ(page().ActionCombo[2]->currentText(), "");
    EXPECT_FALSE(apply()->isEnabled());
}

TEST_F(ServoAddressPage, ShowsTheServoFlags)
{
    HexBuilder hex = servoFirmware(0xD3);
    // 0xC3 is 0x80 + 0x40 + 0x02 + 0x01. The first three check a box each; 0x01 belongs to none of
    // the four boxes and must not check one.
    setServoEntry(hex, 2, 100, 0xC3);
    setServoEntry(hex, 4, 100, 0x04);
    load(hex);
    // The order here is the column order of the expected table: bits 0x02, 0x04, 0x40 and 0x80.
    const std::array<const std::array<QCheckBox *, 4> *, 4> families = {
        &page().VoltageOffBox, &page().PulsesOffBox, &page().NoInterruptionBox, &page().NoRepetitionBox};
    const bool expected[4][4] = {
        {false, false, false, false}, // servo 1
        {true, false, true, true},    // servo 2: 0x02, 0x40, 0x80
        {false, false, false, false},
        {false, true, false, false},  // servo 4: 0x04
    };
    for (int s = 0; s < 4; ++s)
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ((*families[f])[s]->isChecked(), expected[s][f]) << s << " " << f;
    EXPECT_FALSE(apply()->isEnabled());
}

TEST_F(ServoAddressPage, EditsGoIntoTheWorkingCopyAndTheSaveWritesThem)
{
    HexBuilder hex = servoFirmware(0xD3);
    setServoEntry(hex, 1, 106, 0x41); // address 5: Servo 1, Beenden
    setServoEntry(hex, 3, 100, 0x41);
    load(hex);

    // Index 2 sets bit 0x4 in the low nibble, and the action in the high nibble survives: 0x41
    // becomes 0x44.
    choose(page().ServoCombo[4], 2); // address 5: "Servo 3"
    EXPECT_EQ(entry(1, 106), 0x44);
    EXPECT_TRUE(apply()->isEnabled());
    EXPECT_EQ(romLow(servoEntryWord(1, 106)), "41"); // the image waits for the apply

    choose(page().RelaisCombo[0], 3); // address 1: "Relais 4"
    choose(page().CurveCombo[1], 2);  // address 2: "Kurve 3"
    choose(page().ActionCombo[2], 1); // address 3: "Start Loop"
    choose(page().CurveCombo[7], 3);  // address 8: "Kurve 4"
    page().cbx_v_off_3->click();
    EXPECT_EQ(entry(1, 104), 0x08);
    EXPECT_EQ(entry(2, 104), 0x40);
    EXPECT_EQ(entry(3, 103), 0x10);
    EXPECT_EQ(entry(4, 107), 0x80);
    EXPECT_EQ(entry(3, 100), 0x43);

    // The save carries the pending edits through the apply into the image, which is why the button
    // is disabled afterwards. The returned values are indexed by byte address, two per program
    // word with the low byte first.
    const std::vector<int> bytes = saveAndReadBytes("saved.hex", true);
    const struct {
        int record, entry, value;
    } written[] = {{1, 106, 0x44}, {1, 104, 0x08}, {2, 104, 0x40}, {3, 103, 0x10}, {4, 107, 0x80}, {3, 100, 0x43}};
    for (const auto &w : written) {
        const int word = servoEntryWord(w.record, w.entry);
        EXPECT_EQ(bytes[2 * word], w.value) << std::hex << word;
        EXPECT_EQ(bytes[2 * word + 1], 0x34) << std::hex << word; // the high byte as the file held it
    }
    EXPECT_FALSE(apply()->isEnabled());

    // The saved file shows the edits again.
    load(servoFirmware(0xD3), "other.hex");
    // An unedited file is loaded in between, so the texts checked next cannot be leftovers of the
    // edits.
    EXPECT_EQ(page().ServoCombo[4]->currentText(), "Servo 1");
    window->LoadHexFile(pathStd("saved.hex"));
    EXPECT_EQ(page().ServoCombo[4]->currentText(), "Servo 3");
    EXPECT_EQ(page().ActionCombo[4]->currentText(), "Beenden");
    EXPECT_EQ(page().RelaisCombo[0]->currentText(), "Relais 4");
    EXPECT_EQ(page().CurveCombo[1]->currentText(), "Kurve 3");
    EXPECT_EQ(page().ActionCombo[2]->currentText(), "Start Loop");
    EXPECT_TRUE(page().cbx_v_off_3->isChecked());
}

TEST_F(ServoAddressPage, AbortAndEndHideTheCurveAndRelayOfTheirAddress)
{
    load(servoFirmware(0xD3));
    choose(page().ActionCombo[1], 2); // address 2: "Abbruch"
    EXPECT_EQ(entry(2, 103), 0x20);
    // Hiding the combos changes no data, so curve and relay are still there when the action goes
    // back to "Start".
    EXPECT_EQ(entry(2, 104), 0x00); // byte B kept
    EXPECT_FALSE(shown(page().CurveCombo[1]));
    EXPECT_FALSE(shown(page().RelaisCombo[1]));
    EXPECT_TRUE(shown(page().CurveCombo[0]));
    choose(page().ActionCombo[5], 3); // address 6: "Beenden"
    EXPECT_EQ(entry(2, 106), 0x40);
    EXPECT_FALSE(shown(page().CurveCombo[5]));
    EXPECT_FALSE(shown(page().RelaisCombo[5]));
    choose(page().ActionCombo[1], 0); // "Start" again
    EXPECT_TRUE(shown(page().CurveCombo[1]));
    EXPECT_TRUE(shown(page().RelaisCombo[1]));
    EXPECT_TRUE(apply()->isEnabled());

    // A decoder without relays and with four addresses keeps them hidden.
    load(servoFirmware(0xD2), "morvex.hex");
    // Going back to an action with a curve must show only what this variant has: the curve of
    // address 2 returns, the relay does not.
    choose(page().ActionCombo[1], 2);
    EXPECT_FALSE(shown(page().CurveCombo[1]));
    choose(page().ActionCombo[1], 1);
    EXPECT_TRUE(shown(page().CurveCombo[1]));
    for (int a = 0; a < 8; ++a)
        EXPECT_FALSE(shown(page().RelaisCombo[a])) << a;
    for (int a = 4; a < 8; ++a)
        EXPECT_FALSE(shown(page().CurveCombo[a])) << a;
}

TEST_F(ServoAddressPage, OneFlagBoxRewritesThatFlagOfAllFourServosFromTheirBoxes)
{
    HexBuilder hex = servoFirmware(0xD3);
    setServoEntry(hex, 3, 100, 0x41);
    load(hex);
    // A working copy that the boxes do not show (as a tool could leave it).
    curvePage().ServoTable.record(2)[100] = 0x02;
    // One click rewrites bit 0x02 in all four records from the boxes. Record 2 therefore loses the
    // 0x02 that was put into the table directly, while record 3 keeps 0x41 because those bits
    // belong to other flags or to none.
    page().cbx_v_off_1->click();
    EXPECT_EQ(entry(1, 100), 0x02);
    EXPECT_EQ(entry(2, 100), 0x00); // servo 2's box is unchecked
    EXPECT_EQ(entry(3, 100), 0x41); // other bits kept
    EXPECT_TRUE(apply()->isEnabled());

    page().cbx_no_rep_4->click();
    EXPECT_EQ(entry(4, 100), 0x80);
    page().cbx_no_ir_3->click(); // shown checked from 0x41
    EXPECT_EQ(entry(3, 100), 0x01);
    page().cbx_no_ir_3->click();
    EXPECT_EQ(entry(3, 100), 0x41);
    page().cbx_imp_off_2->click();
    EXPECT_EQ(entry(2, 100), 0x04);
}

TEST_F(ServoAddressPage, ShowsThePulseTimesOfTheEeprom)
{
    HexBuilder hex = servoFirmware(0xD3);
    // Each servo has two bytes from 0x60 on, offset first, then factor. Servo 3 shows (255 + 253)
    // x 8 = 4064 microseconds, written in milliseconds with a decimal comma.
    hex.eepromBytes(0x60, {125, 0, 125, 127, 255, 127, 50, 255});
    load(hex);
    const char *const expected[4][2] = {{"1,000", "2,016"}, {"1,000", "3,024"}, {"2,040", "4,064"}, {"0,400", "1,416"}};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(page().OffsetEdit[s]->text().toStdString(), expected[s][0]) << s;
        EXPECT_EQ(page().MaxEdit[s]->text().toStdString(), expected[s][1]) << s;
    }
    EXPECT_EQ(page().PulseOffset, (std::array<int, 4>{125, 125, 255, 50}));
    // Loading keeps the raw bytes: 0 and 255 are not moved onto the scale until a step button is
    // used.
    EXPECT_EQ(page().PulseFactor, (std::array<int, 4>{0, 127, 127, 255}));
    EXPECT_FALSE(apply()->isEnabled());
}

TEST_F(ServoAddressPage, StepButtonsChangeThePulseValuesAndTheApplyWritesThem)
{
    HexBuilder hex = servoFirmware(0xD3);
    hex.eepromBytes(0x60, {20, 255, 55, 130});
    load(hex);
    // A value below the limit is shown as it is, 20 x 8 = 160 microseconds; the limit of 50 takes
    // effect with the first step.
    EXPECT_EQ(page().OffsetEdit[0]->text(), "0,160");

    page().btn_inc1offset_1->click(); // 20 lies below the lowest offset
    EXPECT_EQ(page().PulseOffset[0], 50);
    EXPECT_EQ(page().OffsetEdit[0]->text(), "0,400");
    EXPECT_TRUE(apply()->isEnabled());
    page().btn_inc1faktor_1->click(); // the blank byte 255 steps to 3
    EXPECT_EQ(page().PulseFactor[0], 3);
    EXPECT_EQ(page().MaxEdit[0]->text(), "1,432"); // 50 + 2 + 127 units
    // Both steps overshoot and are clamped: 55 - 10 to offset 50, and 130 - 10 to factor 128, the
    // low end of the scale. The maximum is then (50 + 1) x 8 = 408.
    page().btn_dec10offset_2->click();
    page().btn_dec10faktor_2->click();
    EXPECT_EQ(page().PulseOffset[1], 50);
    EXPECT_EQ(page().PulseFactor[1], 128);
    EXPECT_EQ(page().MaxEdit[1]->text(), "0,408");
    page().btn_inc10offset_4->click(); // 255 stays
    page().btn_dec1faktor_4->click();  // 255 steps to 1
    EXPECT_EQ(window->Hex_EE[0x60], "14"); // the image waits for the apply

    const std::vector<int> bytes = saveAndReadBytes("pulses.hex", true);
    // The apply writes the bytes of all four servos, so servo 3, never touched, gets its 255 and
    // 255 back.
    const int eeprom[8] = {50, 3, 50, 128, 255, 255, 255, 1};
    // EEPROM bytes start at byte address 0x4200 of the file and take two addresses each, hence the
    // doubled index.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes[0x4200 + 2 * (0x60 + i)], eeprom[i]) << i;
}

TEST_F(ServoAddressPage, DiscardKeepsThePulseValuesAndANewShowReadsThemAgain)
{
    HexBuilder hex = servoFirmware(0xD3);
    hex.eeprom(0x60, 100);
    load(hex);
    page().btn_inc10offset_1->click();
    choose(page().ServoCombo[0], 3);
    // Discard re-reads the table but not the pulse values: the combo falls back to "Servo 1",
    // while the stepped offset 110 stays until the page is set up again by a load.
    curvePage().servo_btn_verwerfen->click();
    EXPECT_EQ(page().PulseOffset[0], 110);
    EXPECT_EQ(page().OffsetEdit[0]->text(), "0,880");
    EXPECT_EQ(page().ServoCombo[0]->currentIndex(), 0); // the table is read again
    EXPECT_FALSE(apply()->isEnabled());

    load(hex, "again.hex");
    EXPECT_EQ(page().PulseOffset[0], 100);
    EXPECT_EQ(page().OffsetEdit[0]->text(), "0,800");
}

TEST_F(ServoAddressPage, EverySetUpReadsAllPulseBytesAnewAlsoOddTexts)
{
    HexBuilder first = servoFirmware(0xD3);
    // The two files differ in every pulse byte, so a value kept from the first load would be
    // noticed in the second.
    first.eepromBytes(0x60, {0x7D, 0x10, 0x60, 0x20, 0x61, 0x21, 0x62, 0x22});
    load(first, "first.hex");
    ASSERT_EQ(page().PulseOffset[0], 0x7D);

    // The next file holds "G1" for servo 1's offset (the reader takes any
    // characters of a data record); the converter reads 'G' by the low
    // nibble of its code 0x47 and '1' by that of 0x31: 0x71.
    HexBuilder second = servoFirmware(0xD3);
    second.eepromBytes(0x60, {0x01, 0x02, 0x50, 0x30, 0x51, 0x31, 0x52, 0x32});
    std::vector<std::string> lines = second.lines();
    // The record goes in before the end record and after the regular data, so it overrides what
    // the file already holds there. Its address 0x42C0 is 0x4200 + 2 x 0x60, and its four bytes
    // cover servo 1's offset ("G1") and factor ("7D").
    lines.insert(lines.end() - 1, ":0442C000G1007D0000");
    window->LoadHexFile(writeTextFile(path("second.hex"), lines).toStdString());
    ASSERT_FALSE(page().isHidden());
    ASSERT_EQ(window->Hex_EE[0x60], "G1");
    EXPECT_EQ(page().PulseOffset[0], 0x71);
    EXPECT_EQ(page().PulseFactor[0], 0x7D);
    EXPECT_EQ(page().PulseOffset[1], 0x50);
    EXPECT_EQ(page().OffsetEdit[0]->text(), "0,904"); // 113 x 0.008

    // The apply writes this image's values only.
    page().cbx_v_off_1->click();
    // A flag click alone is enough to make the apply pending, and the apply then writes the pulse
    // bytes too. The odd text "G1" comes out as the number it was read as, 0x71.
    const std::vector<int> bytes = saveAndReadBytes("second-saved.hex", true);
    const int eeprom[8] = {0x71, 0x7D, 0x50, 0x30, 0x51, 0x31, 0x52, 0x32};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes[0x4200 + 2 * (0x60 + i)], eeprom[i]) << i;
    EXPECT_TRUE(dialogs.exceptions().empty());
}
