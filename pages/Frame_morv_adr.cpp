/*
 * Fills the servo address page and turns its controls into edits of data that the curve page later
 * applies. The address and flag controls read and change the curve page's ServoTable through small
 * byte helpers, while the pulse offsets and factors live in this frame's own arrays. SetupPage
 * adapts the page to the decoder variant and reads the pulse bytes, then UpdatePage shows
 * everything from these two sources. Handlers change the working data and end in markChanged,
 * which enables the curve page's apply button. Busy is set while code fills the controls, so that
 * the signals this raises are not taken for user edits.
 */
#include "pages/Frame_morv_adr.h"

#include "app/Reader.h"
#include "core/HexConverter.h"
#include "pages/Frame_morv.h"
#include "pages/ServoAddress.h"
#include "pages/ServoTable.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace
{

using namespace servoaddress;

// In the order of the buttons in each row of OffsetButton and FactorButton: the button found at
// index i steps by kSteps[i].
constexpr int kSteps[4] = {-10, -1, 1, 10};

// The EEPROM bytes of servo k's offset and factor.
constexpr int offsetByte(int servo) { return 0x60 + 2 * servo; }
// Here servo counts from 0, unlike in servoRecord below, which counts from 1. The fourth servo is
// 3 and has its offset at 0x66 and its factor at 0x67.
constexpr int factorByte(int servo) { return 0x61 + 2 * servo; }

// The servo curve page's working copy. Address k and servo k share record
// ((k - 1) mod 4) + 1; addresses 5-8 use the record's second slot.
CurveRecord servoRecord(int servo) { return FormMain->FrameMorv1->ServoTable.record(servo); }
// Address 6 gives (6 - 1) % 4 + 1 = record 2 and slot 5 / 4 = 1. Address 0 would give record 0, so
// the handlers return on it before they get here.
CurveRecord addressRecord(int address) { return servoRecord((address - 1) % 4 + 1); }
int addressSlot(int address) { return (address - 1) / 4; }

// Byte A carries an address's servo and action, byte B its curve and relay. A change to one of the
// two must therefore start from the old byte, or the other would be lost.
int byteA(int address) { return addressRecord(address).addressA(addressSlot(address)); }
int byteB(int address) { return addressRecord(address).addressB(addressSlot(address)); }
void setByteA(int address, int value) { addressRecord(address).setAddressA(addressSlot(address), value); }
void setByteB(int address, int value) { addressRecord(address).setAddressB(addressSlot(address), value); }

// Selecting from code runs no handler (the combos act on activated only);
// an index beyond the items leaves the combo without a selection.
void selectItem(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

QString pulseText(int units)
{
    // Three decimals are needed because one unit is 0.008 ms; with two, neighbouring values could
    // look the same. The decimal sign follows the default locale.
    return QLocale().toString(pulseMicroseconds(units) / 1000.0, 'f', 3);
}

} // namespace

TFrameMorvAdr::TFrameMorvAdr(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    // The pulse time labels stand near their group's right edge; in our font
    // they would reach past its frame, a pixel smaller they fit inside it.
    for (QLabel *label : {Label25, Label26, Label31, Label32, Label33, Label34, Label35, Label36})
        label->setFont(platform::sansFont(10));
    // Labels size themselves to their captions.
    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();
    // The arrays hold null pointers until this call, and connectHandlers walks them, so the order
    // of these two lines matters.
    collectControls();
    connectHandlers();
}

// The position in each array is the binding to the data: index k - 1 stands for address k or servo
// k. A control listed out of order would edit another address's or servo's values.
void TFrameMorvAdr::collectControls()
{
    AddressLabel = {lbl_servo_adresse01, lbl_servo_adresse02, lbl_servo_adresse03, lbl_servo_adresse04,
                    lbl_servo_adresse05, lbl_servo_adresse06, lbl_servo_adresse07, lbl_servo_adresse08};
    ServoCombo = {cbx_a1_servo, cbx_a2_servo, cbx_a3_servo, cbx_a4_servo,
                  cbx_a5_servo, cbx_a6_servo, cbx_a7_servo, cbx_a8_servo};
    ActionCombo = {cbx_a1_action, cbx_a2_action, cbx_a3_action, cbx_a4_action,
                   cbx_a5_action, cbx_a6_action, cbx_a7_action, cbx_a8_action};
    CurveCombo = {cbx_a1_curve, cbx_a2_curve, cbx_a3_curve, cbx_a4_curve,
                  cbx_a5_curve, cbx_a6_curve, cbx_a7_curve, cbx_a8_curve};
    RelaisCombo = {cbx_a1_relais, cbx_a2_relais, cbx_a3_relais, cbx_a4_relais,
                   cbx_a5_relais, cbx_a6_relais, cbx_a7_relais, cbx_a8_relais};
    ServoGroup = {GroupBox_Servo1, GroupBox_Servo2, GroupBox_Servo3, GroupBox_Servo4};
    VoltageOffBox = {cbx_v_off_1, cbx_v_off_2, cbx_v_off_3, cbx_v_off_4};
    PulsesOffBox = {cbx_imp_off_1, cbx_imp_off_2, cbx_imp_off_3, cbx_imp_off_4};
    NoInterruptionBox = {cbx_no_ir_1, cbx_no_ir_2, cbx_no_ir_3, cbx_no_ir_4};
    NoRepetitionBox = {cbx_no_rep_1, cbx_no_rep_2, cbx_no_rep_3, cbx_no_rep_4};
    OffsetEdit = {servo_edt_Offset_1, servo_edt_Offset_2, servo_edt_Offset_3, servo_edt_Offset_4};
    MaxEdit = {servo_edt_max_1, servo_edt_max_2, servo_edt_max_3, servo_edt_max_4};
    // Each inner row runs from the large step down to the large step up, matching kSteps.
    OffsetButton = {{{btn_dec10offset_1, btn_dec1offset_1, btn_inc1offset_1, btn_inc10offset_1},
                     {btn_dec10offset_2, btn_dec1offset_2, btn_inc1offset_2, btn_inc10offset_2},
                     {btn_dec10offset_3, btn_dec1offset_3, btn_inc1offset_3, btn_inc10offset_3},
                     {btn_dec10offset_4, btn_dec1offset_4, btn_inc1offset_4, btn_inc10offset_4}}};
    FactorButton = {{{btn_dec10faktor_1, btn_dec1faktor_1, btn_inc1faktor_1, btn_inc10faktor_1},
                     {btn_dec10faktor_2, btn_dec1faktor_2, btn_inc1faktor_2, btn_inc10faktor_2},
                     {btn_dec10faktor_3, btn_dec1faktor_3, btn_inc1faktor_3, btn_inc10faktor_3},
                     {btn_dec10faktor_4, btn_dec1faktor_4, btn_inc1faktor_4, btn_inc10faktor_4}}};
}

void TFrameMorvAdr::connectHandlers()
{
    using platform::guarded;
    // Combos act on the user's choice only; check boxes also when code sets
    // them (the fills hold them off with Busy).
    for (int a = 0; a < AddressCount; ++a) {
        // The lambdas below capture these pointers by value, so each connection keeps its own
        // combo after the loop has moved on.
        QComboBox *servo = ServoCombo[a], *action = ActionCombo[a];
        QComboBox *curve = CurveCombo[a], *relais = RelaisCombo[a];
        connect(servo, &QComboBox::activated, this, guarded([this, servo] { cbx_ax_servoChange(servo); }));
        connect(action, &QComboBox::activated, this, guarded([this, action] { cbx_ax_actionChange(action); }));
        connect(curve, &QComboBox::activated, this, guarded([this, curve] { cbx_ax_curveChange(curve); }));
        connect(relais, &QComboBox::activated, this, guarded([this, relais] { cbx_ax_relaisChange(relais); }));
    }
    for (int s = 0; s < ServoCount; ++s) {
        connect(VoltageOffBox[s], &QCheckBox::toggled, this, guarded([this] { cbx_v_off_xClick(); }));
        connect(PulsesOffBox[s], &QCheckBox::toggled, this, guarded([this] { cbx_imp_off_xClick(); }));
        connect(NoInterruptionBox[s], &QCheckBox::toggled, this, guarded([this] { cbx_no_ir_xClick(); }));
        connect(NoRepetitionBox[s], &QCheckBox::toggled, this, guarded([this] { cbx_no_rep_xClick(); }));
        for (QPushButton *button : OffsetButton[s])
            connect(button, &QPushButton::clicked, this, guarded([this, button] { btn_offset_Click(button); }));
        for (QPushButton *button : FactorButton[s])
            connect(button, &QPushButton::clicked, this, guarded([this, button] { btn_faktor_Click(button); }));
        // textChanged is also emitted when code sets the text, which is why ShowPulseTimes fills
        // these fields under Busy.
        for (QLineEdit *edit : {OffsetEdit[s], MaxEdit[s]})
            connect(edit, &QLineEdit::textChanged, this, guarded([this, edit] { servo_edt_x_xChange(edit); }));
    }
}

// Adapts the page to the variant, reads the pulse bytes and shows the result. The address table
// and flags come from the curve page's ServoTable, which is not read from the image here and so
// must already hold this image's records.
void TFrameMorvAdr::SetupPage()
{
    Busy = true;
    const int variant = FormMain->VariantId;
    // Only the four-servo decoder has servos 2-4, relays and eight addresses.
    GroupBox_Servo2->setVisible(variant == 0xD3);
    // For variant 0x4200 the first four rows stand for two addresses with an on and an off row
    // each.
    const QStringList captions = variant == 0x4200
        ? QStringList{"Adresse 01 ein", "Adresse 01 aus", "Adresse 02 ein", "Adresse 02 aus"}
        : QStringList{"Adresse 01", "Adresse 02", "Adresse 03", "Adresse 04"};
    for (int a = 0; a < 4; ++a) {
        AddressLabel[a]->setText(captions[a]);
        AddressLabel[a]->adjustSize();
    }
    // isHidden reports the state set by setVisible above. isVisible would be false as long as the
    // page itself is not on screen, and the full layout would then be lost.
    const bool full = !GroupBox_Servo2->isHidden();
    GroupBox_Servo3->setVisible(full);
    GroupBox_Servo4->setVisible(full);
    for (int a = 0; a < AddressCount; ++a) {
        RelaisCombo[a]->setVisible(full);
        ServoCombo[a]->setVisible(full);
    }
    for (int a = 4; a < AddressCount; ++a) {
        AddressLabel[a]->setVisible(full);
        ActionCombo[a]->setVisible(full);
        CurveCombo[a]->setVisible(full);
    }

    // Every byte is read anew, like every other EEPROM read: a value of the
    // image shown before must never reach this one by the next apply.
    for (int s = 0; s < ServoCount; ++s) {
        PulseOffset[s] = hexConverter.HexByteToInt(FormMain->Hex_EE[offsetByte(s)]);
        PulseFactor[s] = hexConverter.HexByteToInt(FormMain->Hex_EE[factorByte(s)]);
    }
    // Must follow the loop above, since the pulse fields are rendered from the two arrays.
    UpdatePage();
    Busy = false;
}

// Shows the working data again without reading the EEPROM, so pulse values that were stepped but
// not yet applied survive the call. Each of the three fills sets and clears Busy itself.
void TFrameMorvAdr::UpdatePage()
{
    ShowServoFlags();
    ShowAddressTable();
    ShowPulseTimes();
}

// Without Busy, the first box that changes state would run storeFlag, which writes the boxes of
// all four servos. Those not filled yet would put their old state into the records.
void TFrameMorvAdr::ShowServoFlags()
{
    Busy = true;
    for (int s = 0; s < ServoCount; ++s) {
        const int flags = servoRecord(s + 1).flags();
        // The masked value converts to true for any bit that is set, whatever its position.
        VoltageOffBox[s]->setChecked(flags & CurveRecord::FlagVoltageOff);
        PulsesOffBox[s]->setChecked(flags & CurveRecord::FlagPulsesOff);
        NoInterruptionBox[s]->setChecked(flags & CurveRecord::FlagNoInterruption);
        NoRepetitionBox[s]->setChecked(flags & CurveRecord::FlagNoRepetition);
    }
    Busy = false;
}

// Selects each combo's item from the two bytes of its address. A byte whose index lies outside a
// combo's items leaves that combo empty, and the byte itself is not changed by showing it.
void TFrameMorvAdr::ShowAddressTable()
{
    Busy = true;
    for (int a = 0; a < AddressCount; ++a)
        selectItem(ServoCombo[a], servoIndex(byteA(a + 1)));
    for (int a = 0; a < AddressCount; ++a)
        selectItem(CurveCombo[a], curveIndex(byteB(a + 1)));
    for (int a = 0; a < AddressCount; ++a)
        selectItem(ActionCombo[a], actionIndex(byteA(a + 1)));
    // Reads the selected actions, so it has to come after the action combos are filled.
    UpdateCurveVisibility();
    for (int a = 0; a < AddressCount; ++a)
        selectItem(RelaisCombo[a], relayIndex(byteB(a + 1)));
    Busy = false;
}

// Shows an address's curve combo when its selected action needs a curve, and on the four-servo
// variant lets the relay combo follow it.
void TFrameMorvAdr::UpdateCurveVisibility()
{
    for (int a = 0; a < 4; ++a)
        CurveCombo[a]->setVisible(actionNeedsCurve(ActionCombo[a]->currentIndex()));
    // The other variants have no relays and only four addresses; their
    // rows 5-8 and relay combos stay as SetupPage left them.
    if (FormMain->VariantId != 0xD3)
        return;
    for (int a = 4; a < AddressCount; ++a)
        CurveCombo[a]->setVisible(actionNeedsCurve(ActionCombo[a]->currentIndex()));
    // isHidden gives the combo's own state even while the page is not on screen, as during
    // SetupPage.
    for (int a = 0; a < AddressCount; ++a)
        RelaisCombo[a]->setVisible(!CurveCombo[a]->isHidden());
}

void TFrameMorvAdr::ShowPulseTimes()
{
    Busy = true;
    for (int s = 0; s < ServoCount; ++s) {
        OffsetEdit[s]->setText(pulseText(PulseOffset[s]));
        // The maximum is derived from offset and factor together and is not stored by itself, so
        // both fields are rewritten after a step of either value.
        MaxEdit[s]->setText(pulseText(pulseMaximum(PulseOffset[s], PulseFactor[s])));
    }
    Busy = false;
}

// Rewrites one flag bit for all four servos. The boxes that were not clicked give back the bit
// their record already has, provided the last fill showed the current records.
void TFrameMorvAdr::storeFlag(int bit, const std::array<QCheckBox *, ServoCount> &boxes)
{
    if (Busy)
        return;
    for (int s = 0; s < ServoCount; ++s) {
        const CurveRecord record = servoRecord(s + 1);
        // The other bits stay: with flags 0101 and bit 0100, an unchecked box gives 0001 and a
        // checked one leaves 0101.
        record.setFlags(boxes[s]->isChecked() ? record.flags() | bit : record.flags() & ~bit);
    }
    markChanged();
}

// These four need no sender, because storeFlag goes through the whole box family each time.
void TFrameMorvAdr::cbx_v_off_xClick() { storeFlag(CurveRecord::FlagVoltageOff, VoltageOffBox); }
void TFrameMorvAdr::cbx_imp_off_xClick() { storeFlag(CurveRecord::FlagPulsesOff, PulsesOffBox); }
void TFrameMorvAdr::cbx_no_ir_xClick() { storeFlag(CurveRecord::FlagNoInterruption, NoInterruptionBox); }
void TFrameMorvAdr::cbx_no_rep_xClick() { storeFlag(CurveRecord::FlagNoRepetition, NoRepetitionBox); }

template <class Widget>
int TFrameMorvAdr::addressOf(const std::array<Widget *, AddressCount> &family, QObject *Sender)
{
    // The pointers are compared as QObject pointers, so the sender needs no cast. A match at index
    // 2 returns address 3.
    const auto found = std::find(family.begin(), family.end(), Sender);
    return found == family.end() ? 0 : static_cast<int>(found - family.begin()) + 1;
}

void TFrameMorvAdr::cbx_ax_servoChange(QObject *Sender)
{
    const int address = addressOf(ServoCombo, Sender);
    if (Busy || address == 0)
        return;
    // The old byte goes in with the new index because the same byte also holds the action.
    setByteA(address, withServo(byteA(address), ServoCombo[address - 1]->currentIndex()));
    markChanged();
}

void TFrameMorvAdr::cbx_ax_actionChange(QObject *Sender)
{
    const int address = addressOf(ActionCombo, Sender);
    if (Busy || address == 0)
        return;
    setByteA(address, withAction(byteA(address), ActionCombo[address - 1]->currentIndex()));
    // The new action may need a curve where the old one did not, or the reverse, so the combos
    // beside it are shown or hidden at once.
    UpdateCurveVisibility();
    markChanged();
}

void TFrameMorvAdr::cbx_ax_curveChange(QObject *Sender)
{
    const int address = addressOf(CurveCombo, Sender);
    if (Busy || address == 0)
        return;
    setByteB(address, withCurve(byteB(address), CurveCombo[address - 1]->currentIndex()));
    markChanged();
}

void TFrameMorvAdr::cbx_ax_relaisChange(QObject *Sender)
{
    const int address = addressOf(RelaisCombo, Sender);
    if (Busy || address == 0)
        return;
    // Starts from the old byte because it also holds the curve.
    setByteB(address, withRelay(byteB(address), RelaisCombo[address - 1]->currentIndex()));
    markChanged();
}

void TFrameMorvAdr::btn_offset_Click(QObject *Sender)
{
    if (Busy)
        return;
    for (int s = 0; s < ServoCount; ++s)
        for (int i = 0; i < 4; ++i)
            if (OffsetButton[s][i] == Sender) {
                // Changes the array first, as ShowPulseTimes renders from it. The EEPROM byte
                // stays as it is until the curve page applies.
                PulseOffset[s] = steppedOffset(PulseOffset[s], kSteps[i]);
                ShowPulseTimes();
                markChanged();
                return;
            }
}

void TFrameMorvAdr::btn_faktor_Click(QObject *Sender)
{
    if (Busy)
        return;
    for (int s = 0; s < ServoCount; ++s)
        for (int i = 0; i < 4; ++i)
            if (FactorButton[s][i] == Sender) {
                // The offset stays as it was, so of the servo's two fields the maximum is the one
                // that can change.
                PulseFactor[s] = steppedFactor(PulseFactor[s], kSteps[i]);
                ShowPulseTimes();
                markChanged();
                return;
            }
}

void TFrameMorvAdr::servo_edt_x_xChange(QObject *)
{
    if (Busy)
        return;
    markChanged();
}

// Goes through FormMain to the neighbouring page, so both must exist before a handler can run.
void TFrameMorvAdr::markChanged() { FormMain->FrameMorv1->servo_btn_uebernehmen->setEnabled(true); }
