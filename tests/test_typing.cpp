// Typing into the pages' number edits key by key, as a user mends a number in
// the middle: the text stays as typed while each keystroke stores what it
// may, and once editing ends (Return, or the focus moving on) the edit shows
// what the image holds. The values expected are worked out by hand from the
// keys pressed and the ranges of the edits.

#include "support/BlinkFixtures.h"
#include "support/InfoFixtures.h"
#include "support/LedBlinkFixtures.h"
#include "support/MainWindowTest.h"
#include "support/ModalDialogCloser.h"
#include "support/ServoFixtures.h"

#include "core/HexConverter.h"
#include "pages/Frame_blinkmuster.h"
#include "pages/Frame_blinkmuster_led.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_register.h"
#include "pages/Frame_zusatz.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace
{

using platform::MsgButton;

// One key press, or a text typed character by character.
struct Key {
    Qt::Key key = Qt::Key_unknown;
    const char *text = nullptr;
};
// The low byte of a program word, and an EEPROM byte, as the image holds them.
int romLow(const TFormMain &w, int word) { return hexConverter.HexByteToInt(w.Hex_ROM[2 * word]); }
int eeByte(const TFormMain &w, int index) { return hexConverter.HexByteToInt(w.Hex_EE[index]); }

Key press(Qt::Key key) { return {key, nullptr}; }
Key type(const char *text) { return {Qt::Key_unknown, text}; }

class Typing : public MainWindowTest
{
protected:
    void load(const HexBuilder &hex) { loadShown(hex); }

    static void focus(QLineEdit *edit) { clickIntoEnd(edit); }

    static void keys(QLineEdit *edit, const std::vector<Key> &sequence)
    {
        for (const Key &k : sequence) {
            if (k.text)
                QTest::keyClicks(edit, k.text);
            else
                QTest::keyClick(edit, k.key);
        }
    }

    int ee(int index) const { return hexConverter.HexByteToInt(window->Hex_EE[index]); }

};

// A page, an edit on it, the keys that mend its number, and what must come
// of them.
struct Case {
    const char *name;
    std::function<HexBuilder()> image;
    std::function<QLineEdit *(TFormMain &)> edit;
    std::vector<Key> keys;
    const char *typed;           // the text while the user types
    int cursor;                  // where the cursor stands then
    int warnings;                // range warnings on the way
    const char *shown;           // the text once editing ends
    std::function<void(TFormMain &)> apply; // what writes the value, if not the edit
    std::function<int(const TFormMain &)> stored; // where the value lands
    int value;                   // the value that lands there
};

ServoImage servoImage(int variant, int count, int stretch)
{
    ServoImage image = patternedServoImage(variant);
    image.entry(1, 101) = static_cast<std::uint8_t>(count);
    image.entry(1, 102) = static_cast<std::uint8_t>(stretch);
    return image;
}

blinkfixtures::Table blinkTable(int count, int stretch)
{
    blinkfixtures::Table table = blinkfixtures::sampleTable();
    table[53] = static_cast<std::uint8_t>(count);
    table[54] = static_cast<std::uint8_t>(stretch);
    return table;
}

std::vector<Case> cases()
{
    auto servoApply = [](TFormMain &w) { QTest::mouseClick(w.FrameMorv1->servo_btn_uebernehmen, Qt::LeftButton); };
    auto blinkApply = [](TFormMain &w) {
        QTest::mouseClick(w.FrameBlinkmuster1->blinkmuster_btn_uebernehmen, Qt::LeftButton);
    };
    auto ledApply = [](TFormMain &w) {
        QTest::mouseClick(w.FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen, Qt::LeftButton);
    };
    const std::vector<Key> afterFirstDigit{press(Qt::Key_Home), press(Qt::Key_Right)};
    return {
        // "20" to "30": after the 2, Backspace leaves "0" (stored as 1), then "3".
        {"servo count", [] { return servoImage(0xD3, 20, 5).build(); },
         [](TFormMain &w) { return w.FrameMorv1->edt_Anzahl; },
         {press(Qt::Key_Home), press(Qt::Key_Right), press(Qt::Key_Backspace), type("3")}, "30", 1, 0, "30",
         servoApply, [](const TFormMain &w) { return romLow(w, 0x500 + 101); }, 30},
        // 150 is stored as 100 while "150" stays.
        {"servo count above the range", [] { return servoImage(0xD3, 20, 5).build(); },
         [](TFormMain &w) { return w.FrameMorv1->edt_Anzahl; }, {press(Qt::Key_Backspace), press(Qt::Key_Backspace), type("150")},
         "150", 3, 0, "100", servoApply, [](const TFormMain &w) { return romLow(w, 0x500 + 101); }, 100},
        {"servo stretch", [] { return servoImage(0xD3, 20, 20).build(); },
         [](TFormMain &w) { return w.FrameMorv1->edt_stretch; },
         {press(Qt::Key_Home), press(Qt::Key_Right), press(Qt::Key_Backspace), type("3")}, "30", 1, 0, "30",
         servoApply, [](const TFormMain &w) { return romLow(w, 0x500 + 102); }, 30},
        // "10" to "5": Home, "5" gives 510 (stored as 127), two Deletes leave "5".
        {"servo threshold", [] {
             ServoImage image = patternedServoImage(0x1D2);
             image.threshold = 10;
             return image.build();
         },
         [](TFormMain &w) { return w.FrameMorv1->edt_morvex_schwelle; },
         {press(Qt::Key_Home), type("5"), press(Qt::Key_Delete), press(Qt::Key_Delete)}, "5", 1, 0, "5", nullptr,
         [](const TFormMain &w) { return eeByte(w, 0x30); }, 5},
        // "10" to "20": Home, Delete leaves "0" (stored as 1), then "2".
        {"4-output count", [] { return blinkfixtures::blinkImage(blinkTable(10, 10)); },
         [](TFormMain &w) { return w.FrameBlinkmuster1->blinkmuster_edt_Anzahl; },
         {press(Qt::Key_Home), press(Qt::Key_Delete), type("2")}, "20", 1, 0, "20", blinkApply,
         [](const TFormMain &w) { return romLow(w, 0x300 + 53); }, 20},
        // 70 is stored as 50 while "70" stays.
        {"4-output count above the range", [] { return blinkfixtures::blinkImage(blinkTable(10, 10)); },
         [](TFormMain &w) { return w.FrameBlinkmuster1->blinkmuster_edt_Anzahl; },
         {press(Qt::Key_Home), press(Qt::Key_Delete), type("7")}, "70", 1, 0, "50", blinkApply,
         [](const TFormMain &w) { return romLow(w, 0x300 + 53); }, 50},
        {"4-output stretch", [] { return blinkfixtures::blinkImage(blinkTable(10, 10)); },
         [](TFormMain &w) { return w.FrameBlinkmuster1->blinkmuster_edt_stretch; },
         {press(Qt::Key_Home), press(Qt::Key_Delete), type("7")}, "70", 1, 0, "70", blinkApply,
         [](const TFormMain &w) { return romLow(w, 0x300 + 54); }, 70},
        {"10-output count", [] { return LedBlinkImage(0xDD).builder(); },
         [](TFormMain &w) { return w.FrameBlinkmuster_led1->led_blinkmuster_edt_Anzahl; },
         {press(Qt::Key_Home), press(Qt::Key_Delete), type("3")}, "30", 1, 0, "30", ledApply,
         [](const TFormMain &w) { return romLow(w, 0x300 + 101); }, 30},
        {"10-output stretch", [] { return LedBlinkImage(0xDD).builder(); },
         [](TFormMain &w) { return w.FrameBlinkmuster_led1->led_blinkmuster_edt_stretch; },
         {press(Qt::Key_Home), press(Qt::Key_Delete), type("2")}, "20", 1, 0, "20", ledApply,
         [](const TFormMain &w) { return romLow(w, 0x300 + 102); }, 20},
        // "99" to "29": Home, "2" gives 299 (stored as 255), Delete leaves "29".
        {"CV", [] { return variantImage(0x4400).eeprom(0x68, 99); },
         [](TFormMain &w) { return w.FrameRegister1->CvEdit[5]; },
         {press(Qt::Key_Home), type("2"), press(Qt::Key_Delete)}, "29", 1, 0, "29", nullptr,
         [](const TFormMain &w) { return eeByte(w, 0x68); }, 29},
        {"CV above a byte", [] { return variantImage(0x4400).eeprom(0x68, 99); },
         [](TFormMain &w) { return w.FrameRegister1->CvEdit[5]; }, {type("9")}, "999", 3, 0, "255", nullptr,
         [](const TFormMain &w) { return eeByte(w, 0x68); }, 255},
        // "40" to "50": Home, Delete leaves "0", out of 1..255, then "5".
        {"extras row", [] { return variantImage(0x69).eeprom(0x20, 40); },
         [](TFormMain &w) { return w.FrameZusatz1->ParamEdit[0]; },
         {press(Qt::Key_Home), press(Qt::Key_Delete), type("5")}, "50", 1, 1, "50", nullptr,
         [](const TFormMain &w) { return eeByte(w, 0x20); }, 50},
        // 300 is out of range: 30 stays in the byte, and shows once editing ends.
        {"extras row above the range", [] { return variantImage(0x69).eeprom(0x20, 40); },
         [](TFormMain &w) { return w.FrameZusatz1->ParamEdit[0]; },
         {press(Qt::Key_Backspace), press(Qt::Key_Backspace), type("300")}, "300", 3, 1, "30", nullptr,
         [](const TFormMain &w) { return eeByte(w, 0x20); }, 30},
    };
}

} // namespace

TEST_F(Typing, TheTextStaysAsTypedAndShowsTheStoredValueWhenEditingEnds)
{
    for (const bool byReturn : {true, false}) {
        for (const Case &c : cases()) {
            SCOPED_TRACE(testing::Message() << c.name << (byReturn ? ", Return" : ", Tab"));
            load(c.image());
            QLineEdit *edit = c.edit(*window);
            ASSERT_FALSE(edit->isHidden());
            for (int i = 0; i < c.warnings; ++i)
                dialogs.answerMessage(MsgButton::Cancel);
            dialogs.clearRecorded();
            focus(edit);
            keys(edit, c.keys);
            EXPECT_EQ(edit->text(), c.typed);
            EXPECT_EQ(edit->cursorPosition(), c.cursor);
            EXPECT_EQ(static_cast<int>(dialogs.messages().size()), c.warnings);

            QTest::keyClick(edit, byReturn ? Qt::Key_Return : Qt::Key_Tab);
            if (!byReturn) {
                EXPECT_NE(QApplication::focusWidget(), edit) << "Tab moved the focus on";
            }
            EXPECT_EQ(edit->text(), c.shown);
            if (c.apply)
                c.apply(*window);
            EXPECT_EQ(c.stored(*window), c.value);
            EXPECT_EQ(static_cast<int>(dialogs.messages().size()), c.warnings) << "ending the edit warns again";
        }
    }
}

// The time texts follow the value stored, not the text typed half-way.
TEST_F(Typing, TimeTextsFollowTheStoredValueWhileTyping)
{
    load(servoImage(0xD3, 20, 5).build());
    TFrameMorv &servo = *window->FrameMorv1;
    focus(servo.edt_Anzahl);
    keys(servo.edt_Anzahl, {press(Qt::Key_Home), press(Qt::Key_Right), press(Qt::Key_Backspace)});
    ASSERT_EQ(servo.edt_Anzahl->text(), "0");
    // Count 1 (from "0"), stretch 5: 100 ms a step, no step in all.
    EXPECT_EQ(servo.lbl_KurveInfo1->text(), "Zeit zwischen 2 Punkten = 100 ms");
    EXPECT_EQ(servo.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 0 ms"));
    keys(servo.edt_Anzahl, {type("3")});
    // Count 30: 29 steps of 100 ms.
    EXPECT_EQ(servo.lbl_KurveInfo2->text(), QString::fromUtf8("Gesamtzeit für diese Kurve = 2900 ms"));

    load(blinkfixtures::blinkImage(blinkTable(10, 10)));
    TFrameBlinkmuster &blink = *window->FrameBlinkmuster1;
    focus(blink.blinkmuster_edt_stretch);
    keys(blink.blinkmuster_edt_stretch, {press(Qt::Key_Home), press(Qt::Key_Delete)});
    ASSERT_EQ(blink.blinkmuster_edt_stretch->text(), "0");
    // Stretch 1 (from "0") and count 10: a raster of 0.02 s, 10 x 20 ms.
    EXPECT_EQ(blink.blinkmuster_lbl_KurveInfo1->text(), "Zeit-Raster = 0.02");
    EXPECT_EQ(blink.blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 200 ms");
}

// A filled page shows what the image holds, also in an edit typed in before.
TEST_F(Typing, SwitchingTheCurveShowsItsStoredCount)
{
    ServoImage image = servoImage(0xD3, 20, 5);
    image.entry(2, 101) = 40;
    load(image.build());
    TFrameMorv &servo = *window->FrameMorv1;
    focus(servo.edt_Anzahl);
    keys(servo.edt_Anzahl, {type("0")});
    ASSERT_EQ(servo.edt_Anzahl->text(), "200");
    QTest::mouseClick(servo.servo_rad_a2, Qt::LeftButton);
    EXPECT_EQ(servo.edt_Anzahl->text(), "40");
    QTest::mouseClick(servo.servo_rad_a1, Qt::LeftButton);
    EXPECT_EQ(servo.edt_Anzahl->text(), "100");
}

// The real warning box takes the focus from the edit while it shows; the
// user then goes on typing where the cursor was.
TEST_F(Typing, TheRealWarningBoxDoesNotEndTheEditing)
{
    load(variantImage(0x69).eeprom(0x20, 40));
    QLineEdit *edit = window->FrameZusatz1->ParamEdit[0];
    focus(edit);
    const QString boxText =
        lastRealBoxText(dialogs, [edit] { keys(edit, {press(Qt::Key_Home), press(Qt::Key_Delete)}); });
    EXPECT_EQ(boxText, "Ungültige Eingabe.\nZugelassen sind nur Zahlen im Werte-Bereich 1..255");
    // The window system gives the window back its activation (the headless
    // platform leaves that to the test), and Qt the edit its focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), "0");
    EXPECT_EQ(edit->cursorPosition(), 0);
    keys(edit, {type("5")});
    EXPECT_EQ(edit->text(), "50");
    EXPECT_EQ(ee(0x20), 50);
}

// A page hidden while its edit is typed in, by a load while the window is
// not active (the edit then stays its window's focus widget): once the page
// shows again, its fill shows what the new image holds.
TEST_F(Typing, AnEditHiddenWithItsPageShowsTheNextImage)
{
    load(servoImage(0xD3, 20, 5).build());
    QLineEdit *count = window->FrameMorv1->edt_Anzahl;
    focus(count);
    keys(count, {type("0")});
    ASSERT_EQ(count->text(), "200");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    load(variantImage(0x69).eeprom(0x20, 40));
    ASSERT_FALSE(count->isVisible());
    load(servoImage(0xD3, 7, 5).build());
    EXPECT_EQ(count->text(), "7");
    EXPECT_EQ(romLow(*window, 0x500 + 101), 7);
}

// The focus cleared to none (the program's doing; the window does so when it
// is destroyed) ends the typing without a focus widget to move to: once the
// user is back in the edit without typing, a fill shows what is stored.
TEST_F(Typing, AFocusClearedToNoneEndsTheTyping)
{
    load(servoImage(0xD3, 20, 5).build());
    TFrameMorv &servo = *window->FrameMorv1;
    focus(servo.edt_Anzahl);
    keys(servo.edt_Anzahl, {type("0")});
    ASSERT_EQ(servo.edt_Anzahl->text(), "200");
    servo.edt_Anzahl->clearFocus();
    ASSERT_EQ(window->focusWidget(), nullptr);
    QTest::mouseClick(servo.edt_Anzahl, Qt::LeftButton);
    ASSERT_EQ(window->focusWidget(), servo.edt_Anzahl);
    // The stretch's up arrow: 5 becomes 6, and the page fills the count.
    for (QToolButton *arrow : servo.UpDown2->findChildren<QToolButton *>())
        if (arrow->arrowType() == Qt::UpArrow)
            QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(servo.edt_stretch->text(), "6");
    EXPECT_EQ(servo.edt_Anzahl->text(), "100");
}
