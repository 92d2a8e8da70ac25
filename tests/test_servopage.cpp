// The servo curve page with the real window: servo images are loaded
// through the load button, the page is edited with the mouse, the edits and
// the switch controls, applied or discarded, and saved.

#include "support/MainWindowTest.h"
#include "support/SaveFixtures.h"
#include "support/ServoFixtures.h"

#include "pages/Frame_morv.h"
#include "core/HexConverter.h"
#include "pages/Frame_morv_adr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

using platform::MsgButton;

// Single pixels are compared with these exact colours: red fills markers and relay bars, black
// draws outlines and the curve, lime the raster, and white is the empty background.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLime(0, 255, 0);

// The texts are UTF-8 with a carriage return between their two sentences, so they go through
// QString::fromUtf8 before they are compared with a message.
const char *const kCountInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..100";
const char *const kStretchInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..200";
const char *const kScaleInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 0.1 .. 10";
const char *const kShiftInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich -100 .. 100";
const char *const kApplyQuestion = "Geänderte Werte übernehmen?";

class ServoPage : public MainWindowTest
{
protected:
    TFrameMorv &page() const { return *window->FrameMorv1; }

    // The file is written and its name queued before the click that opens the dialog. An enabled
    // save button is the sign of a completed load. A failed assertion leaves this method but not
    // the calling test.
    void load(const ServoImage &image, const QString &name = "servo.hex")
    {
        dialogs.answerOpen(image.build().writeTo(path(name)));
        window->btn_load->click();
        ASSERT_TRUE(window->btn_save->isEnabled()) << "the load did not complete";
        ASSERT_FALSE(page().isHidden());
    }

    // Curve 1 with count 10: point 0 at the top, point 1 at the bottom,
    // the relay on at point 2 only.
    ServoImage drawingImage(int variant = 0xD3)
    {
        ServoImage image = patternedServoImage(variant);
        // Height 64 is the middle of the range 0 to 127, so the three points set afterwards stand
        // out. Entry 101 is the count and entry 102 the stretch.
        for (int i = 0; i < 100; ++i)
            image.entry(1, i) = 64;
        image.entry(1, 0) = 127;
        image.entry(1, 1) = 0;
        image.entry(1, 2) = 0x80 | 64;
        image.entry(1, 101) = 10;
        image.entry(1, 102) = 10;
        return image;
    }

    // Returns the full path so that the result can be passed straight to readWrittenHex. If edits
    // are still unapplied, the test has to queue the answer to that question before calling this.
    QString saveFile(const QString &name)
    {
        const QString file = path(name);
        dialogs.answerSave(file);
        window->btn_save->click();
        return file;
    }

    // Hex_ROM has one two-digit string for each byte, and a word's low byte comes first, so word
    // 0x501 is found at index 0xA02.
    int lowByte(int word) const { return hexConverter.HexByteToInt(window->Hex_ROM[2 * word]); }

    // setText replaces the whole text at once, so the edit's handler sees the final text and no
    // partial ones. Setting the text that is already there emits no change, and the handler does
    // not run.
    void type(QLineEdit *edit, const QString &text) { edit->setText(text); }

    // Chooses an item as the user does from the drop-down.
    void choose(QComboBox *combo, int index)
    {
        // Setting the index from code does not emit activated, which Qt sends for a user's choice,
        // so the signal is emitted by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

} // namespace

TEST_F(ServoPage, ShowsTheLoadedCurveAndItsSettings)
{
    load(patternedServoImage(0xD3));
    TFrameMorv &p = page();
    EXPECT_TRUE(p.servo_rad_a1->isChecked());
    EXPECT_EQ(p.edt_Anzahl->text(), "11");
    EXPECT_EQ(p.edt_stretch->text(), "5");
    // One unit of stretch is 20 ms: stretch 5 gives 100 ms between points, and 11 points have 10
    // steps, hence 1000 ms in all.
    EXPECT_EQ(p.lbl_KurveInfo1->text(), "Zeit zwischen 2 Punkten = 100 ms");
    EXPECT_EQ(p.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 1000 ms"));
    EXPECT_FALSE(p.btn_copy1->isEnabled());
    EXPECT_TRUE(p.btn_copy2->isEnabled() && p.btn_copy3->isEnabled() && p.btn_copy4->isEnabled());
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());
    EXPECT_FALSE(p.Busy);

    // The four-servo decoder: relay lane, SW1 group, switches 1 and 2.
    EXPECT_FALSE(p.servo_Image2->isHidden());
    EXPECT_FALSE(p.servo_GroupBox1->isHidden());
    EXPECT_TRUE(p.edt_morvex_schwelle->isHidden());
    EXPECT_EQ(p.Label_Servo_sw1a->text(), "Taster 1 close");
    EXPECT_EQ(p.Label_Servo_sw2b->text(), "Taster 2 open");
    EXPECT_EQ(p.servo_cbx_s1c->count(), 9);
    EXPECT_EQ(p.servo_cbx_s2c->itemText(0), "Adr.-Lernen");
    EXPECT_EQ(p.servo_cbx_s2o->itemText(8), "wie Adr.8");
    // Masks 0x01, 0x02, 0x04, 0x08 of records 1..4.
    EXPECT_EQ(p.servo_cbx_s1c->currentIndex(), 1);
    EXPECT_EQ(p.servo_cbx_s1o->currentIndex(), 2);
    EXPECT_EQ(p.servo_cbx_s2c->currentIndex(), 3);
    EXPECT_EQ(p.servo_cbx_s2o->currentText(), "wie Adr.4");
    // "01" in EEPROM byte 0: learning, as the radios start.
    EXPECT_TRUE(p.servo_rad_lernen->isChecked());
    EXPECT_EQ(window->Hex_EE[0], "01");
    EXPECT_FALSE(p.servo_cbx_s1c->isHidden()) << "already checked: the handler did not run";

    // Another curve shows its own values.
    p.servo_rad_a3->setChecked(true);
    EXPECT_EQ(p.edt_Anzahl->text(), "13");
    EXPECT_EQ(p.edt_stretch->text(), "15");
    EXPECT_FALSE(p.btn_copy3->isEnabled());
    EXPECT_TRUE(p.btn_copy1->isEnabled());
    // The count and stretch handlers ran for the new texts.
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());
}

TEST_F(ServoPage, TheTwoServoVariantsShowSwitchesThreeAndFour)
{
    // All three variants hide the relay lane and name the switches 3 and 4; the threshold edit
    // separates 0x1D2 from the other two.
    for (int variant : {0xD2, 0x1D2, 0x4200}) {
        SCOPED_TRACE(variant);
        ServoImage image = patternedServoImage(variant);
        image.entry(2, 110) = 0x10; // lowest bit 4: item 5 does not exist here
        // Records 2 and 3 feed the combos s1o and s2c. Mask 0x06 has bits 1 and 2; the lower one
        // decides and gives item 2. Mask 0x10 would need item 5, but the list ends at 4, so
        // nothing is selected.
        image.entry(3, 110) = 0x06;
        load(image);
        TFrameMorv &p = page();
        EXPECT_TRUE(p.servo_Image2->isHidden());
        EXPECT_TRUE(p.Label_Servo_Relais->isHidden());
        EXPECT_TRUE(p.servo_GroupBox1->isHidden());
        EXPECT_EQ(p.edt_morvex_schwelle->isHidden(), variant != 0x1D2);
        EXPECT_EQ(p.Label_Servo_sw1a->text(), "Taster 3 close");
        EXPECT_EQ(p.Label_Servo_sw2b->text(), "Taster 4 open");
        EXPECT_EQ(p.servo_cbx_s2c->count(), 5);
        EXPECT_EQ(p.servo_cbx_s1o->currentIndex(), -1);
        EXPECT_EQ(p.servo_cbx_s2c->currentText(), "wie Adr.2");
    }
}

TEST_F(ServoPage, DrawsPointsLinesAndRelayBars)
{
    load(drawingImage());
    TFrameMorv &p = page();
    // The width of 520 is divided by the count, not by the number of steps: 520 / 10 = 52, which
    // puts the last of the ten points at x = 468.
    EXPECT_FLOAT_EQ(p.PointStep, 52.0f);
    const platform::Canvas &curve = *p.servo_Image1;
    ASSERT_EQ(curve.image().size(), QSize(530, 201));
    // Point 0 (127) at y = 1, point 1 (0) at y = 201: markers 6 wide.
    EXPECT_EQ(curve.pixel(1, 0), kRed);
    EXPECT_EQ(curve.pixel(2, 0), kBlack); // marker outline, right column
    EXPECT_EQ(curve.pixel(3, 0), kWhite);
    // The picture's left edge cuts point 0's marker (x -3 to 2, y -2 to 3):
    // its outline still closes at the bottom right.
    EXPECT_EQ(curve.pixel(1, 2), kRed);
    EXPECT_EQ(curve.pixel(2, 2), kBlack);
    EXPECT_EQ(curve.pixel(2, 3), kBlack);
    EXPECT_EQ(curve.pixel(3, 3), kWhite);
    // Point 1 has height 0 and lies at x = 52 on the lower edge, so only the upper part of its
    // marker is in the picture.
    EXPECT_EQ(curve.pixel(50, 199), kRed);
    EXPECT_EQ(curve.pixel(54, 198), kBlack);
    EXPECT_EQ(curve.pixel(55, 198), kWhite);
    // The line runs from (0, 1) to (52, 201), so halfway, at x = 26, it passes y = 101.
    EXPECT_EQ(curve.pixel(26, 101), kBlack); // on the line 0 -> 1
    EXPECT_EQ(curve.pixel(26, 60), kWhite);
    // Height 64 lies at y = 100.5, so a curve continued past point 9 would colour this pixel.
    EXPECT_EQ(curve.pixel(525, 100), kWhite) << "nothing beyond the last point";

    // Relay on at point 2 only: a bar from x 104 to 156, y 12 to 57.
    const platform::Canvas &lane = *p.servo_Image2;
    ASSERT_EQ(lane.image().size(), QSize(530, 57));
    // The bar covers one step, from 2 * 52 to 3 * 52. Column 104 is its black outline, and column
    // 156 is already outside it.
    EXPECT_EQ(lane.pixel(104, 12), kBlack);
    EXPECT_EQ(lane.pixel(130, 30), kRed);
    EXPECT_EQ(lane.pixel(130, 11), kWhite);
    EXPECT_EQ(lane.pixel(156, 30), kWhite);
    EXPECT_EQ(lane.pixel(26, 56), kWhite);
}

TEST_F(ServoPage, RasterLinesFollowTheCombosAndTheSettings)
{
    // The settings have to be in the window before the load, because filling the page takes the
    // combos and the raster from them.
    window->RasterX = 1;
    window->RasterY = 3;
    load(drawingImage());
    TFrameMorv &p = page();
    EXPECT_EQ(p.cbx_raster_x->currentIndex(), 1);
    const platform::Canvas &curve = *p.servo_Image1;
    // A raster setting n divides the picture into n + 1 parts. With 3 the lines are 50.25 apart
    // and fall on y = 150, 100 and 50; RasterX = 1 gives x = 260 and 520.
    for (int y : {150, 100, 50})
        EXPECT_EQ(curve.pixel(400, y), kLime) << y;
    EXPECT_EQ(curve.pixel(400, 149), kWhite);
    for (int x : {260, 520}) {
        EXPECT_EQ(curve.pixel(x, 20), kLime) << x;
        EXPECT_EQ(p.servo_Image2->pixel(x, 5), kLime) << x;
    }

    // The user takes the lines away: stored in the window, apply untouched.
    choose(p.cbx_raster_x, 0);
    choose(p.cbx_raster_y, 0);
    EXPECT_EQ(window->RasterX, 0);
    EXPECT_EQ(window->RasterY, 0);
    EXPECT_EQ(curve.pixel(400, 150), kWhite);
    EXPECT_EQ(curve.pixel(260, 20), kWhite);
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());

    // Typed text matching no item: no selection, stored as -1, no lines.
    p.cbx_raster_y->lineEdit()->clear();
    // Qt's editable combos by default add typed text as a new item on Return, so the test presses
    // Return and then counts the items.
    QTest::keyClicks(p.cbx_raster_y->lineEdit(), "12");
    QTest::keyClick(p.cbx_raster_y->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(window->RasterY, -1);
    EXPECT_EQ(p.cbx_raster_y->count(), 11) << "typed text is no new item";
    // Typed text naming an item selects it.
    p.cbx_raster_y->lineEdit()->clear();
    // No Return is needed here: the typed digit alone selects the item and redraws the raster.
    QTest::keyClicks(p.cbx_raster_y->lineEdit(), "5");
    EXPECT_EQ(window->RasterY, 5);
    EXPECT_EQ(curve.pixel(400, 167), kLime); // 201 - 1.5703125 * 128 / 6

    // A setting outside the list leaves the combo without selection.
    window->RasterX = 80;
    window->RasterY = 2;
    load(drawingImage(), "again.hex");
    EXPECT_EQ(p.cbx_raster_x->currentIndex(), -1);
    EXPECT_EQ(curve.pixel(520, 20), kWhite);
    EXPECT_EQ(curve.pixel(400, 134), kLime); // 201 - 1.5703125 * 128 / 3
}

TEST_F(ServoPage, MouseEditsPointsAndRelayBits)
{
    load(drawingImage());
    TFrameMorv &p = page();
    // The record refers to the page's table, so r shows each mouse edit without being fetched
    // again.
    CurveRecord r = p.ServoTable.record(1);

    p.servo_Image1MouseMove(156, 100); // no button held
    EXPECT_EQ(r[3], 64);
    // Moves edit the curve between this press and the release; the same move before the press
    // changed nothing.
    p.servo_ImagexMouseDown();
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled()) << "a press alone edits nothing";
    struct {
        int x, y, point, value;
    } const moves[] = {
        {156, 100, 3, 64},  // (201 - 100) / 1.5703125 = 64.3
        {130, 10, 3, 121},  // 2.5 rounds up to 3
        {129, 10, 2, 0x80 | 121}, // relay kept
        {529, -20, 10, 127}, // beyond the count, above the top
        {9000, 400, 99, 0},
    };
    for (const auto &m : moves) {
        p.servo_Image1MouseMove(m.x, m.y);
        EXPECT_EQ(r[m.point], m.value) << m.x << "," << m.y;
    }
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());
    // Points 10 and 99 were changed although they lie past the count, and the count itself did not
    // follow them.
    EXPECT_EQ(r.count(), 10);

    // Relay lane: a level above 50 sets the bit, 50 or less clears it.
    p.servo_Image2MouseMove(60, 34); // level 51.6
    EXPECT_EQ(r[1], 0x80);
    p.servo_Image2MouseMove(103, 35); // level 49.4 on point 1
    EXPECT_EQ(r[1], 0);
    p.servo_ImagexMouseUp();
    // After the release a move at the very top of the lane, which would set the bit, is ignored.
    p.servo_Image2MouseMove(60, 0);
    EXPECT_EQ(r[1], 0);

    // Through real mouse events on the canvas.
    QTest::mousePress(p.servo_Image1, Qt::LeftButton, {}, QPoint(208, 150));
    QTest::mouseMove(p.servo_Image1, QPoint(208, 150));
    QTest::mouseRelease(p.servo_Image1, Qt::LeftButton, {}, QPoint(208, 150));
    EXPECT_EQ(r[4], 32); // (201 - 150) / 1.5703125 = 32.5
    EXPECT_EQ(p.servo_Image1->pixel(206, 151), kRed);
    // Nothing reached the image before apply.
    EXPECT_EQ(lowByte(0x504), 64);
}

TEST_F(ServoPage, CountAndStretchEdits)
{
    load(drawingImage());
    TFrameMorv &p = page();
    CurveRecord r = p.ServoTable.record(1);
    EXPECT_EQ(p.lbl_KurveInfo1->text(), "Zeit zwischen 2 Punkten = 200 ms");
    EXPECT_EQ(p.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 1800 ms"));

    struct {
        const char *typed;
        int stored;
        const char *shown;
    } const counts[] = {{"150", 100, "100"}, {"0", 1, "1"}, {"-3", 1, "1"}, {"100", 100, "100"}, {"", 100, ""}};
    for (const auto &c : counts) {
        type(p.edt_Anzahl, c.typed);
        EXPECT_EQ(r.count(), c.stored) << c.typed;
        EXPECT_EQ(p.edt_Anzahl->text(), c.shown) << c.typed;
    }
    EXPECT_FLOAT_EQ(p.PointStep, 5.2f);
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());

    dialogs.answerMessage(MsgButton::Cancel);
    // Text that is no number brings a message, and the record keeps its last valid count.
    type(p.edt_Anzahl, "1a");
    EXPECT_EQ(r.count(), 100);
    ASSERT_EQ(dialogs.messages(), std::vector<QString>{QString::fromUtf8(kCountInvalid)});
    EXPECT_EQ(dialogs.requests().back().buttons, platform::MsgButtons::Cancel);
    EXPECT_EQ(dialogs.requests().back().icon, platform::MsgIcon::Warning);

    // One point has no step, so the total time is 0 ms whatever the stretch.
    type(p.edt_Anzahl, "1");
    EXPECT_EQ(p.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 0 ms"));

    // The stretch is limited to 1 to 200 in the same way; 200 * 20 ms gives 4000 ms between
    // points.
    type(p.edt_stretch, "300");
    EXPECT_EQ(r.stretch(), 200);
    EXPECT_EQ(p.edt_stretch->text(), "200");
    EXPECT_EQ(p.lbl_KurveInfo1->text(), "Zeit zwischen 2 Punkten = 4000 ms");
    type(p.edt_stretch, "0");
    EXPECT_EQ(r.stretch(), 1);
    dialogs.answerMessage(MsgButton::Cancel);
    type(p.edt_stretch, "x");
    EXPECT_EQ(r.stretch(), 1);
    EXPECT_EQ(dialogs.messages().back(), QString::fromUtf8(kStretchInvalid));

    // The up-down steps the edit.
    type(p.edt_stretch, "7");
    // Stepping the up-down changes the edit's text, which runs the same handler as typing, so the
    // record follows from 7 to 8.
    p.UpDown2->stepUp();
    EXPECT_EQ(r.stretch(), 8);
}

TEST_F(ServoPage, AStoredCountOutsideTheRangeIsLimitedWhileFillingAndShownSo)
{
    ServoImage image = drawingImage();
    image.entry(1, 101) = 0xFF; // a blank table word
    image.entry(2, 101) = 0x00;
    image.entry(2, 102) = 0xFF;
    load(image);
    TFrameMorv &p = page();
    // The stored 255 is limited to 100 in the table itself and not just in the edit, yet this does
    // not count as a user's change.
    EXPECT_EQ(p.ServoTable.record(1).count(), 100);
    EXPECT_EQ(p.edt_Anzahl->text(), "100");
    // Stretch 10: 200 ms a step, 99 steps.
    EXPECT_EQ(p.lbl_KurveInfo1->text(), "Zeit zwischen 2 Punkten = 200 ms");
    EXPECT_EQ(p.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 19800 ms"));
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());

    // The count shown is the count the apply writes.
    type(p.edt_stretch, "11");
    p.servo_btn_uebernehmen->click();
    EXPECT_EQ(lowByte(0x500 + 101), 100);

    // Curve 2: count 0 and stretch 255 are limited by the handlers the
    // radio's refill runs, and the edits and times show the limited values.
    QTest::mouseClick(p.servo_rad_a2, Qt::LeftButton);
    EXPECT_EQ(p.ServoTable.record(2).count(), 1);
    EXPECT_EQ(p.ServoTable.record(2).stretch(), 200);
    EXPECT_EQ(p.edt_Anzahl->text(), "1");
    EXPECT_EQ(p.edt_stretch->text(), "200");
    EXPECT_EQ(p.lbl_KurveInfo1->text(), "Zeit zwischen 2 Punkten = 4000 ms");
    EXPECT_EQ(p.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 0 ms"));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ServoPage, ASecondClickOnTheCheckedCurveKeepsItSelected)
{
    load(patternedServoImage(0xD3)); // counts 11..14
    // Real mouse clicks and keyboard focus need the window to be on screen, so the test waits
    // until it is exposed.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TFrameMorv &p = page();
    QTest::mouseClick(p.servo_rad_a3, Qt::LeftButton);
    // The second click on a checked radio must neither uncheck it nor move the check to another
    // curve, since the checked radio decides which record the edits write to.
    QTest::mouseClick(p.servo_rad_a3, Qt::LeftButton);
    EXPECT_TRUE(p.servo_rad_a3->isChecked());
    EXPECT_FALSE(p.servo_rad_a1->isChecked() || p.servo_rad_a2->isChecked() || p.servo_rad_a4->isChecked());
    EXPECT_EQ(p.edt_Anzahl->text(), "13");

    // The count typed goes to curve 3, the one shown.
    p.edt_Anzahl->setFocus();
    p.edt_Anzahl->selectAll();
    QTest::keyClicks(p.edt_Anzahl, "20");
    EXPECT_EQ(p.ServoTable.record(3).count(), 20);
    EXPECT_EQ(p.ServoTable.record(1).count(), 11);
    p.servo_btn_uebernehmen->click();
    // Curve 3 starts at word 0x600 and curve 1 at 0x500; entry 101 of each is its count.
    EXPECT_EQ(lowByte(0x600 + 101), 20);
    EXPECT_EQ(lowByte(0x500 + 101), 11);

    // The SW1 radios beside them keep their own check.
    QTest::mouseClick(p.servo_rad_lernen, Qt::LeftButton);
    // The four curve radios and the two SW1 radios are separate groups, so a click in one leaves
    // the check in the other.
    QTest::mouseClick(p.servo_rad_lernen, Qt::LeftButton);
    EXPECT_TRUE(p.servo_rad_lernen->isChecked());
    EXPECT_TRUE(p.servo_rad_a3->isChecked());
    EXPECT_EQ(window->Hex_EE[0], "01");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ServoPage, FillingRewritesTheSwitchByteWhenTheRadioChanges)
{
    ServoImage image = drawingImage();
    // The image's byte is F1, but the radio's handler writes F0. This makes it visible whether the
    // handler ran or the loaded byte was left alone.
    image.sw1 = 0xF1;
    load(image);
    TFrameMorv &p = page();
    // Learning was checked: the fill checks "Servo-Bedienung", whose handler writes F0.
    EXPECT_TRUE(p.servo_rad_servo->isChecked());
    EXPECT_EQ(window->Hex_EE[0], "F0");
    EXPECT_FALSE(p.servo_cbx_s1c->isHidden());
    EXPECT_FALSE(p.Label_Servo_sw1b->isHidden());
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());

    // The same file again: the radio was already checked, the byte stays.
    load(image, "again.hex");
    // The radio does not change this time, so its handler does not run, and the file saved next
    // carries F1 unchanged.
    EXPECT_EQ(window->Hex_EE[0], "F1");
    const WrittenHex saved = readWrittenHex(saveFile("saved.hex"));
    EXPECT_EQ(saved.ee(0), 0xF1);

    // The user's choice goes into the image at once.
    p.servo_rad_lernen->setChecked(true);
    EXPECT_EQ(window->Hex_EE[0], "01");
    for (QWidget *w : std::initializer_list<QWidget *>{p.servo_cbx_s1c, p.servo_cbx_s1o, p.Label_Servo_sw1a,
                                                       p.Label_Servo_sw1b})
        EXPECT_TRUE(w->isHidden());
    // Learning mode hides the combos and labels of the first switch; those of the second stay
    // visible.
    EXPECT_FALSE(p.servo_cbx_s2c->isHidden());
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());
    // Discard does not restore it.
    p.servo_btn_verwerfen->click();
    EXPECT_EQ(window->Hex_EE[0], "01");
}

TEST_F(ServoPage, SwitchCombosStoreOneBit)
{
    ServoImage image = patternedServoImage(0xD3);
    // 0x06 has two bits set. The combo shows the lower one, and choosing an item replaces the
    // whole mask: item 3 stores 1 << 2 = 0x04 and leaves nothing of the 0x06.
    image.entry(1, 110) = 0x06;
    load(image);
    TFrameMorv &p = page();
    EXPECT_EQ(p.servo_cbx_s1c->currentText(), "wie Adr.2");
    choose(p.servo_cbx_s1c, 3);
    EXPECT_EQ(p.ServoTable.record(1).switchMask(), 0x04);
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());
    choose(p.servo_cbx_s2o, 8);
    EXPECT_EQ(p.ServoTable.record(4).switchMask(), 0x80);
    choose(p.servo_cbx_s2c, 0); // "Adr.-Lernen"
    EXPECT_EQ(p.ServoTable.record(3).switchMask(), 0);
    p.servo_cbx_s1o->lineEdit()->setText("wie");
    // setText does not emit textEdited, so the signal of a typing user is sent by hand. "wie" is
    // just the beginning of an item and matches none, so the mask goes from its 0x02 to 0.
    emit p.servo_cbx_s1o->lineEdit()->textEdited("wie");
    EXPECT_EQ(p.ServoTable.record(2).switchMask(), 0);
}

// The switch combos complete typed text, letter case aside, to their first
// item that begins with it; Return takes the completed item.
TEST_F(ServoPage, TypedTextCompletesToTheFirstItemItBegins)
{
    load(patternedServoImage(0xD3));
    TFrameMorv &p = page();
    window->show();
    // Key input and completion belong to the focused edit, and it can take the focus once its
    // window is active.
    QApplication::setActiveWindow(window.get());
    p.servo_cbx_s1o->setFocus();
    QLineEdit *edit = p.servo_cbx_s1o->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "wIE a");
    // All eight address items begin with the typed text, and the first one completes it. The typed
    // letters keep their case and the added rest is selected, so that further typing replaces it.
    // Return then puts in the item's own spelling.
    EXPECT_EQ(edit->text(), "wIE adr.1");
    EXPECT_EQ(edit->selectedText(), "dr.1");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(p.servo_cbx_s1o->currentIndex(), 1);
    EXPECT_EQ(edit->text(), "wie Adr.1");
}

TEST_F(ServoPage, ThresholdOfTheX7OutputGoesIntoTheImageAtOnce)
{
    ServoImage image = drawingImage(0x1D2);
    // 0xC8 is 200 and lies above the limit of 127 that applies to typing. Filling shows it as it
    // is and leaves the byte in the image unchanged.
    image.threshold = 0xC8;
    load(image);
    TFrameMorv &p = page();
    EXPECT_EQ(p.edt_morvex_schwelle->text(), "200") << "held off while filling";
    EXPECT_EQ(window->Hex_EE[0x30], "C8");

    struct {
        const char *typed;
        const char *shown;
        const char *stored;
    } const cases[] = {{"150", "127", "7F"}, {"-5", "0", "00"}, {"64", "64", "40"}};
    // A typed value is held to 0 to 127 and written as two hex digits to EEPROM byte 0x30: 150
    // becomes 127, stored as "7F". It bypasses the working copy, so the apply button stays
    // disabled.
    for (const auto &c : cases) {
        type(p.edt_morvex_schwelle, c.typed);
        EXPECT_EQ(p.edt_morvex_schwelle->text(), c.shown);
        EXPECT_EQ(window->Hex_EE[0x30], c.stored);
    }
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());
    // Red line at 201 - 64 * 1.5703125 = 100.5.
    EXPECT_EQ(p.servo_Image1->pixel(529, 100), kRed);

    dialogs.answerMessage(MsgButton::Cancel);
    // Both the image byte and X7Threshold keep the last valid 64.
    type(p.edt_morvex_schwelle, "zehn");
    EXPECT_EQ(dialogs.messages().back(), QString::fromUtf8("Ungültige Eingabe für <Schwellwert Ausgang X7> "));
    EXPECT_EQ(window->Hex_EE[0x30], "40");
    EXPECT_EQ(p.X7Threshold, 64);

    // The discard keeps the typed 64 and does not bring back the loaded 200, because the image
    // itself has held "40" since the edit.
    p.servo_btn_verwerfen->click();
    EXPECT_EQ(window->Hex_EE[0x30], "40");
    EXPECT_EQ(p.edt_morvex_schwelle->text(), "64");
}

TEST_F(ServoPage, ApplyWritesTheTableAndThePulseBytesAndTheFileHoldsThem)
{
    load(patternedServoImage(0xD3));
    TFrameMorv &p = page();
    p.servo_rad_a2->setChecked(true);
    p.servo_ImagexMouseDown();
    // At y = 201 the height is 0, so point 0 is left with its relay bit alone, 0x80.
    p.servo_Image1MouseMove(0, 201); // point 0 of curve 2 to 0, relay kept
    p.servo_ImagexMouseUp();
    type(p.edt_stretch, "33");
    // The pulse values belong to the address page, yet this page's apply writes them as well.
    window->FrameMorvAdr1->PulseOffset = {0x11, 0x12, 0x13, 0x14};
    window->FrameMorvAdr1->PulseFactor = {0x21, 0x22, 0x23, 0x24};
    ASSERT_TRUE(p.servo_btn_uebernehmen->isEnabled());

    // This copy is compared with the image after the apply: of the 16384 ROM bytes, only the low
    // bytes of the changed point and the stretch may differ.
    const auto romBefore = window->Hex_ROM;
    p.servo_btn_uebernehmen->click();
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());
    EXPECT_EQ(window->Hex_ROM[2 * 0x580], "80");
    EXPECT_EQ(window->Hex_ROM[2 * (0x580 + 102)], "21");
    for (int i = 0; i < 16384; ++i) {
        if (i != 2 * 0x580 && i != 2 * (0x580 + 102)) {
            EXPECT_EQ(window->Hex_ROM[i], romBefore[i]) << i;
        }
    }
    const std::vector<std::string> pulses(window->Hex_EE.begin() + 0x60, window->Hex_EE.begin() + 0x68);
    // Each servo's offset is followed by its factor, so servo n, counted from 0, has bytes 0x60 +
    // 2n and 0x61 + 2n.
    EXPECT_EQ(pulses, (std::vector<std::string>{"11", "21", "12", "22", "13", "23", "14", "24"}));

    const WrittenHex saved = readWrittenHex(saveFile("applied.hex"));
    EXPECT_TRUE(saved.wellFormed);
    EXPECT_EQ(saved.bytes.at(2 * 0x580), 0x80);
    EXPECT_EQ(saved.bytes.at(2 * 0x580 + 1), 0x34) << "high bytes keep what the file held";
    EXPECT_EQ(saved.bytes.at(2 * (0x580 + 102)), 33);
    EXPECT_EQ(saved.bytes.at(2 * 0x500), (7 + 0) | 0x80);
    EXPECT_EQ(saved.ee(0x60), 0x11);
    EXPECT_EQ(saved.ee(0x67), 0x24);
    EXPECT_EQ(dialogs.messages().size(), 0u) << "an applied page is not asked about";

    // Loaded again, the page shows what was saved; curve 2 stays selected.
    dialogs.answerOpen(path("applied.hex"));
    window->btn_load->click();
    EXPECT_TRUE(p.servo_rad_a2->isChecked());
    EXPECT_EQ(p.edt_stretch->text(), "33");
    EXPECT_EQ(p.ServoTable.record(2)[0], 0x80);
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());
}

TEST_F(ServoPage, TheSaveAsksOnceAboutUnappliedEdits)
{
    load(patternedServoImage(0xD3));
    TFrameMorv &p = page();
    p.btn_Lin->click();
    ASSERT_TRUE(p.servo_btn_uebernehmen->isEnabled());
    // The answer is queued first, because the save asks about the unapplied edits while its click
    // is running. Yes applies them, and the file then contains them.
    dialogs.answerMessage(MsgButton::Yes);
    const WrittenHex saved = readWrittenHex(saveFile("asked.hex"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], QString::fromUtf8(kApplyQuestion));
    // Curve 1 (count 11) linear: point 1 at trunc(12.7).
    EXPECT_EQ(saved.bytes.at(2 * 0x501), 12);
    EXPECT_EQ(saved.bytes.at(2 * 0x50A), 127 | 0x80);
    EXPECT_EQ(saved.ee(0x60), 0x20) << "the pulse bytes as the address page read them";
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());

    // No keeps the file unwritten and the edit unapplied.
    p.btn_MirrorVertikal->click();
    dialogs.answerMessage(MsgButton::No);
    // No file name is queued, as the No ends the save. Word 0x501 still holds the 12 of the
    // applied line and not the mirrored value.
    window->btn_save->click();
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());
    EXPECT_EQ(lowByte(0x501), 12);
}

TEST_F(ServoPage, DiscardRereadsTheTableButKeepsThePulseTimes)
{
    load(drawingImage());
    TFrameMorv &p = page();
    const ::ServoTable original = p.ServoTable;
    p.btn_MirrorVertikal->click();
    // Item 4 changes the mask in the table, so the combo must be back on item 1 after the discard.
    choose(p.servo_cbx_s1c, 4);
    // Pulse times are not part of the servo table, which is all that the discard reads again.
    window->FrameMorvAdr1->PulseOffset[0] = 0x55;
    p.servo_btn_verwerfen->click();
    EXPECT_EQ(p.ServoTable, original);
    EXPECT_EQ(p.servo_cbx_s1c->currentIndex(), 1);
    EXPECT_EQ(p.servo_Image1->pixel(1, 0), kRed) << "redrawn from the image";
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());
    EXPECT_EQ(window->FrameMorvAdr1->PulseOffset[0], 0x55);
    // Applied later, the kept pulse time goes into the image.
    type(p.edt_stretch, "11");
    p.servo_btn_uebernehmen->click();
    EXPECT_EQ(window->Hex_EE[0x60], "55");
}

TEST_F(ServoPage, AnotherLoadStartsWithoutTheEditsOfTheFirstImage)
{
    load(drawingImage());
    TFrameMorv &p = page();
    p.btn_Lin->click();
    ASSERT_TRUE(p.servo_btn_uebernehmen->isEnabled());
    load(patternedServoImage(0xD3), "other.hex");
    EXPECT_FALSE(p.servo_btn_uebernehmen->isEnabled());
    // Both the table and the image must hold the second file's point; a leftover line edit would
    // give 14 for a count of 10.
    EXPECT_EQ(p.ServoTable.record(1)[1], 10);
    EXPECT_EQ(lowByte(0x501), 10);
}

TEST_F(ServoPage, ToolButtonsWorkOnTheSelectedCurve)
{
    load(drawingImage());
    TFrameMorv &p = page();
    p.servo_rad_a4->setChecked(true);
    CurveRecord r = p.ServoTable.record(4);
    CurveRecord first = p.ServoTable.record(1);
    const int before = first[1];
    // With the relay on and the greatest height, scaling by 0.5 gives 63.5, cut to 63, and the bit
    // is put back. The factor is typed with a decimal comma.
    r[0] = 0x80 | 127;
    p.edt_scale->setText("0,5");
    p.btn_scale->click();
    EXPECT_EQ(r[0], 63 | 0x80);
    EXPECT_EQ(first[1], before);
    EXPECT_TRUE(p.servo_btn_uebernehmen->isEnabled());

    const ::ServoTable kept = p.ServoTable;
    struct {
        QLineEdit *edit;
        QPushButton *button;
        const char *text;
        const char *message;
    } const refused[] = {
        {p.edt_scale, p.btn_scale, "0,05", kScaleInvalid}, {p.edt_scale, p.btn_scale, "11", kScaleInvalid},
        {p.edt_scale, p.btn_scale, "halb", kScaleInvalid}, {p.edt_shift, p.btn_shift, "101", kShiftInvalid},
        {p.edt_shift, p.btn_shift, "0.5", kShiftInvalid},
        // The locale's conversion reads "nan" as a number, which no range excludes.
        {p.edt_scale, p.btn_scale, "nan", kScaleInvalid}, {p.edt_shift, p.btn_shift, "NaN", kShiftInvalid},
    };
    for (const auto &c : refused) {
        dialogs.answerMessage(MsgButton::Cancel);
        c.edit->setText(c.text);
        c.button->click();
        EXPECT_EQ(dialogs.messages().back(), QString::fromUtf8(c.message)) << c.text;
        EXPECT_EQ(p.ServoTable, kept) << c.text;
    }
    // Empty text is no error here: the click changes nothing, and no answer to a message is
    // queued.
    p.edt_shift->setText("");
    p.btn_shift->click();
    EXPECT_EQ(p.ServoTable, kept);

    p.edt_shift->setText("-0,5");
    // 1 - 0.5 leaves 0.5, which is stored as 0.
    r[1] = 1;
    p.btn_shift->click();
    EXPECT_EQ(r[1], 0);

    // Copy from curve 1: points, count and stretch; flags and addresses stay.
    const int flags = r.flags();
    const int address = r.addressA(0);
    p.btn_copy1->click();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(r[i], first[i]) << i;
    EXPECT_EQ(r.count(), 10);
    EXPECT_EQ(p.edt_Anzahl->text(), "10");
    EXPECT_EQ(r.flags(), flags);
    EXPECT_EQ(r.addressA(0), address);
}

TEST_F(ServoPage, ToolsReachTheRecordOfEachCurve)
{
    load(patternedServoImage(0xD3));
    TFrameMorv &p = page();
    QRadioButton *const radios[] = {p.servo_rad_a1, p.servo_rad_a2, p.servo_rad_a3, p.servo_rad_a4};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        radios[k - 1]->setChecked(true);
        type(p.edt_Anzahl, "10");
        // 0x94 is height 20 with the relay on. Ten points have nine steps, so the line puts point
        // 1 at 127 / 9 = 14.1, cut to 14, and with the bit kept that is 0x8E. The copy below is
        // taken after this write, so it includes it and what earlier passes changed.
        p.ServoTable.record(k)[1] = 0x94;
        ::ServoTable before = p.ServoTable;
        p.btn_Lin->click();
        EXPECT_EQ(p.ServoTable.record(k)[1], 0x8E);
        EXPECT_EQ(p.ServoTable.record(k)[10], before.record(k)[10]) << "beyond the count";
        for (int other = 1; other <= 4; ++other) {
            // All 128 entries of the other three records are compared, so a tool that runs into a
            // neighbouring record would be caught.
            for (int e = 0; other != k && e < 128; ++e)
                EXPECT_EQ(p.ServoTable.record(other)[e], before.record(other)[e]) << other << "/" << e;
        }
        p.servo_btn_uebernehmen->click();
        // Curves 1 and 2 lie in the half at 0x500, 3 and 4 in the one at 0x600; the even curves
        // start 0x80 further on. Curve 4's point 1 is therefore word 0x681.
        EXPECT_EQ(lowByte((k <= 2 ? 0x500 : 0x600) + (k % 2 ? 0 : 0x80) + 1), 0x8E);
    }
}

TEST_F(ServoPage, APulseValueBeyondAByteIsWrittenAtTheNearestEnd)
{
    load(patternedServoImage(0xD3));
    TFrameMorv &p = page();
    window->FrameMorvAdr1->PulseOffset[1] = 300;
    window->FrameMorvAdr1->PulseFactor[3] = -1;
    // Setting the pulse values directly does not enable the apply button, and click() does nothing
    // on a disabled one.
    p.servo_btn_uebernehmen->setEnabled(true);
    p.servo_btn_uebernehmen->click();
    // 300 is held to 255 and -1 to 0, so neither spills into a neighbouring byte. Offset 1 is byte
    // 0x62 and factor 3 byte 0x67; offset 0 was not changed and keeps its 20.
    EXPECT_EQ(window->Hex_EE[0x62], "FF");
    EXPECT_EQ(window->Hex_EE[0x67], "00");
    EXPECT_EQ(window->Hex_EE[0x60], "20");
}
