/*
 * Shows the extra settings of the selected decoder variant and writes each accepted change
 * straight into the EEPROM image in FormMain->Hex_EE. SetupPage hides and resets the shared
 * controls; UpdatePage then looks up the variant's table entry, shows the rows and controls it
 * asks for, fills them from the image and lays them out. For a new variant SetupPage must run
 * first, because UpdatePage mostly shows controls and relies on the rest being hidden. Several
 * handlers call UpdatePage again after writing, and Busy keeps the signals raised by filling from
 * being taken for edits.
 */
#include "pages/Frame_zusatz.h"

#include "app/Reader.h"
#include "core/HexConverter.h"
#include "pages/ExtrasVariants.h"
#include "platform/Dialogs.h"
#include "platform/EditTyping.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/NumberConversion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

using extras::Extra;
using extras::ExtrasEntry;
using extras::LockBox;

namespace
{

const char *const kInvalidInput = "Ungültige Eingabe.\rZugelassen sind nur Zahlen";
// The two %i take the row's lowest and highest allowed value, in this order.
const char *const kOutOfRange = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich %i..%i";
const char *const kTrackBarHint = "rechts = HELL, Links = dunkel";

// Two designed texts with CR LF line breaks, set here since uic drops the CR.
const char *const kModeAdvice =
    "Wird hier ein Mode ausgewählt, so sollte die Mode-\r\nUmschaltung gesperrt werden, "
    "da  sich sonst der gewählte\r\nMode während des \"Brennen\" wieder verstellen kann.";
const char *const kDelayExplanation =
    "Die Verzögerungszeit definiert eine Einschalt-Verzögerung. \r\nDiese ist dann aktiv, wenn noch kein "
    "Ausgang "
    "eingeschaltet \r\nist, also wenn alle Ausgäne dunkel sind. Alle weiteren \r\nAusgänge werden dann ohne "
    "Verzögerungszeit dazu \r\ngeschaltet";

// Used for the first placement in the constructor and by layoutRows, which places the rows for
// good.
constexpr int kRowSpacing = 25;

QString utf8(const char *text) { return QString::fromUtf8(text); }

// A label that sizes itself to its caption.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void moveTop(QWidget *widget, int top) { widget->move(widget->x(), top); }
void moveLeft(QWidget *widget, int left) { widget->move(left, widget->y()); }

} // namespace

// Creates the full set of parameter rows once, hidden and without meaning. The variant's table
// gives them caption, address and range later, so no widgets are created or deleted when the
// variant changes.
TFrameZusatz::TFrameZusatz(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    pnl_Zusatz->setFont(platform::sansFont(11));
    lbl_zusatz->setFont(platform::sansFont(11, true));
    lbl_zusatz3->setFont(platform::sansFont(11, true));
    lbl_mode->setText(utf8(kModeAdvice));
    lbl_fNeon_03->setText(utf8(kDelayExplanation));
    // Their fixed boxes were drawn for a narrower font than ours.
    lbl_mode->setFont(platform::sansFont(9));
    lbl_fNeon_03->setFont(platform::sansFont(9));
    for (QLabel *label : {lbl_zusatz, lbl_zusatz3, lbl_text_1, lbl_trackbar_01, lbl_trackbar_01_l,
                          lbl_trackbar_01_r, lbl_fNeon_01, lbl_fNeon_02})
        label->adjustSize();

    for (int k = 0; k < ParamRowMax; ++k) {
        const int y = 15 + kRowSpacing * k;
        QLabel *name = new QLabel(pnl_Zusatz);
        name->setGeometry(16, y + 4, 100, 20);
        QLineEdit *edit = new QLineEdit(pnl_Zusatz);
        edit->setGeometry(166, y, 40, 20);
        QLabel *seconds = new QLabel(pnl_Zusatz);
        seconds->setGeometry(211, y + 4, 100, 20);
        name->hide();
        edit->hide();
        seconds->hide();
        connect(edit, &QLineEdit::textChanged, this,
                platform::guarded([this, edit] { ParamEditChange(edit); }));
        // Captures the row number and not the address: defineRow can give the row another address
        // for the next variant, and this lookup then follows it.
        platform::showStoredValueWhenEditingEnds(edit, [this, k] { return eeValue(ParamAddress[k]); });
        ParamLabel[k] = name;
        ParamEdit[k] = edit;
        ParamSecondsLabel[k] = seconds;
    }
    // Comes after setupUi, so the initial states set there run none of these handlers.
    connectHandlers();
}

void TFrameZusatz::connectHandlers()
{
    using platform::guarded;
    for (int k = 1; k <= 6; ++k) {
        QRadioButton *radio = modeRadio(k);
        // A radio acts when it becomes checked; unchecking runs nothing.
        connect(radio, &QRadioButton::toggled, this, guarded([this, radio](bool on) {
                    if (on)
                        rad_modexClick(radio);
                }));
    }
    // These boxes share the radios' handler because all of them are parts of the same mode byte.
    // Unlike a radio, a box must act when it is unchecked too, to clear its bit.
    for (QCheckBox *box : {cbx_mode_bit6, cbx_mode_bit7})
        connect(box, &QCheckBox::toggled, this, guarded([this, box] { rad_modexClick(box); }));
    for (int k = 1; k <= 8; ++k) {
        QCheckBox *box = optionBox(k);
        connect(box, &QCheckBox::toggled, this, guarded([this, box] { cbx_zusatz_x_Click(box); }));
    }
    connect(cbx_weiche_ab, &QCheckBox::toggled, this, guarded([this] { cbx_weiche_abClick(cbx_weiche_ab); }));
    connect(TrackBar_01, &QSlider::valueChanged, this, guarded([this] { TrackBar_01Change(TrackBar_01); }));
    connect(TrackBar_neon_1, &QSlider::valueChanged, this,
            guarded([this] { TrackBar_neon_1Change(TrackBar_neon_1); }));
    connect(TrackBar_neon_2, &QSlider::valueChanged, this,
            guarded([this] { TrackBar_neon_2Change(TrackBar_neon_2); }));
}

// Boxes count from 1 to 8, like the widget names. at() throws on any other number instead of
// reading past the array.
QCheckBox *TFrameZusatz::optionBox(int box) const
{
    const std::array<QCheckBox *, 8> boxes = {cbx_zusatz_1, cbx_zusatz_2, cbx_zusatz_3, cbx_zusatz_4,
                                              cbx_zusatz_5, cbx_zusatz_6, cbx_zusatz_7, cbx_zusatz_8};
    return boxes.at(box - 1);
}

// Modes count from 1 to 6; mode k belongs to bit k - 1 of the mode byte. Any other number makes
// at() throw.
QRadioButton *TFrameZusatz::modeRadio(int mode) const
{
    const std::array<QRadioButton *, 6> radios = {rad_mode1, rad_mode2, rad_mode3,
                                                  rad_mode4, rad_mode5, rad_mode6};
    return radios.at(mode - 1);
}

void TFrameZusatz::uncheckModeRadios()
{
    // A radio left checked for an earlier file would show a mode the byte
    // does not hold, and a click on it would write nothing. Qt keeps the
    // checked radio of a group checked, so it leaves the group for a moment.
    for (int k = 1; k <= 6; ++k) {
        QRadioButton *radio = modeRadio(k);
        if (!radio->isChecked())
            continue;
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

int TFrameZusatz::eeValue(int index) const { return hexConverter.HexByteToInt(FormMain->Hex_EE[index]); }

// The image holds bytes as hex text, so the value picks its text from a table. The mask keeps the
// index within 0..255, which means that a larger value wraps: 300 would be stored as 44. Callers
// that take typed numbers check the range first.
void TFrameZusatz::setEe(int index, int value)
{
    FormMain->Hex_EE[index] = FormMain->HexByteText[value & 0xFF];
}

// --- the two filling calls ---

void TFrameZusatz::SetupPage()
{
    // The dispatcher has sized the frame; the panel follows it now, since
    // the mode group is placed from the panel's height.
    pnl_Zusatz->setGeometry(rect());

    // An empty caption marks a row as unused. layoutRows shows each row that has a caption, so one
    // left from the variant before would bring its row back.
    for (int k = 0; k < ParamRowMax; ++k) {
        ParamLabel[k]->setText(QString());
        ParamEdit[k]->setToolTip(QString());
        ParamLabel[k]->hide();
        ParamEdit[k]->hide();
        ParamSecondsLabel[k]->hide();
    }
    ParamRowCount = 0;

    cbx_weiche_ab->hide();
    moveTop(cbx_weiche_ab, 100);

    lbl_text_1->hide();
    for (int k = 1; k <= 8; ++k)
        optionBox(k)->hide();
    // Hiding TrackBar_01 also makes it ready for setup: showRunningSpeedBar takes a bar that is
    // not hidden as already set up and leaves its value alone.
    for (QWidget *w :
         std::initializer_list<QWidget *>{TrackBar_01, lbl_trackbar_01, lbl_trackbar_01_l, lbl_trackbar_01_r})
        w->hide();

    // From here on the page is 5 pixels wider at its next showing.
    group_mode->hide();
    moveLeft(group_mode, 10);

    // showModeGroup replaces only as many captions as the variant has modes, so the others must
    // not keep the names of an earlier variant.
    for (int k = 1; k <= 6; ++k)
        modeRadio(k)->setText(QString("Mode %1").arg(k));
    // These sit in the mode group and stay unseen while it is hidden. showModeGroup hides them
    // again for a variant with check boxes but no modes.
    lbl_mode->show();
    rad_mode1->show();
    rad_mode2->show();
    for (QWidget *w : std::initializer_list<QWidget *>{rad_mode3, rad_mode4, rad_mode5, rad_mode6,
                                                       cbx_mode_bit6, cbx_mode_bit7})
        w->hide();

    // As with TrackBar_01, the hidden first bar tells showNeonBars that the setup is still due.
    for (QWidget *w : std::initializer_list<QWidget *>{TrackBar_neon_1, TrackBar_neon_2, lbl_fNeon_01,
                                                       lbl_fNeon_02, lbl_fNeon_03})
        w->hide();

    setCaption(lbl_zusatz, QString());
    moveTop(lbl_zusatz, 16);
    setCaption(lbl_zusatz3, QString());
    lbl_zusatz3->hide();
}

// Builds the variant's view from the image. It also runs after an edit, so it must be repeatable
// and must not disturb the control the user is working with.
void TFrameZusatz::UpdatePage()
{
    // Checking boxes and moving bars below emits the same signals as the user would. Without Busy
    // the handlers would write half-filled states into the image and call this method again.
    Busy = true;
    ParamRowCount = 0;
    int row = 0;

    const int mode = eeValue(extras::kModeByte);
    const int radio = extras::lowestModeBit(mode);
    // The result is a bit number, so 0 is a valid mode and a negative value means that no mode bit
    // was found.
    if (radio >= 0)
        modeRadio(radio + 1)->setChecked(true);
    else
        uncheckModeRadios();
    cbx_mode_bit6->setChecked((mode & 0x40) != 0);
    cbx_mode_bit7->setChecked((mode & 0x80) != 0);

    // Stays in force when the variant has no table entry; otherwise showVariantSettings replaces
    // it through the reference.
    int rowTop = 20;
    showVariantSettings(row, rowTop);

    // Has to be set before fillRowValues, which fills this many rows. ParamEditChange later
    // accepts edits from these rows only.
    ParamRowCount = std::min(row, ParamRowMax);
    fillRowValues();
    layoutRows(rowTop);
    if (!group_mode->isHidden())
        layoutModeGroup();
    Busy = false;
}

// --- the per-variant step: one reading of the variant table ---

void TFrameZusatz::showVariantSettings(int &row, int &rowTop)
{
    const ExtrasEntry *entry = extras::findExtrasEntry(FormMain->VariantId);
    // A variant without an entry gets no rows and no extra controls.
    if (!entry)
        return;
    // This test covers the whole entry: if the firmware version fails it, the parameter rows are
    // left out as well as the mode group.
    if (entry->groupNeedsVersion && !extras::versionAllowsLock(FormMain->FirmwareVersion))
        return;

    // Some entries want the bar set up ahead of their rows. The switch below then skips it, so it
    // is set up once per pass.
    if (entry->extraBeforeRows && entry->extra == Extra::FadingBar)
        showFadingBar();
    rowTop = entry->firstRowTop;
    for (const extras::ParamRowDef *def : entry->rows)
        defineRow(row, *def);
    // A null pointer means that the variant has no mode group, which then stays hidden from
    // SetupPage.
    if (entry->modes)
        showModeGroup(*entry);

    switch (entry->extra) {
    case Extra::None:
        break;
    case Extra::TurnoutBox:
        showTurnoutBox();
        break;
    case Extra::SwitchOffBoxes:
        showSwitchOffBoxes();
        break;
    case Extra::FadingBar:
        if (!entry->extraBeforeRows)
            showFadingBar();
        break;
    case Extra::RunningSpeedBar:
        showRunningSpeedBar();
        break;
    case Extra::TwoOutputBoxes:
        showOutputBoxes(false);
        break;
    case Extra::SevenOutputBoxes:
        showOutputBoxes(true);
        break;
    case Extra::NeonBars:
        showNeonBars();
        break;
    }
}

void TFrameZusatz::defineRow(int &row, const extras::ParamRowDef &def)
{
    // A table with more rows than there are widgets is cut off here, and row stays at ParamRowMax.
    if (row >= ParamRowMax)
        return;
    // The caption does more than label the row: layoutRows shows the row because this text is not
    // empty.
    setCaption(ParamLabel[row], utf8(def.caption));
    ParamEdit[row]->setToolTip(utf8(def.hint));
    ParamAddress[row] = def.address;
    // 0 means that the value is not a time, and fillRowValues then shows no seconds beside it.
    ParamSecondsPerUnit[row] = def.secondsPerUnit;
    ParamMin[row] = def.min;
    ParamMax[row] = def.max;
    ++row;
}

void TFrameZusatz::showModeGroup(const ExtrasEntry &entry)
{
    const extras::ModeSet &set = *entry.modes;
    group_mode->show();
    for (int k = 0; k < set.count; ++k)
        modeRadio(k + 1)->setText(utf8(set.captions[k]));
    // SetupPage has already shown radios 1 and 2 and hidden the rest, so only the third and fourth
    // need a decision here.
    if (set.count >= 3)
        rad_mode3->show();
    if (set.count >= 4)
        rad_mode4->show();
    // With no modes the group serves the check boxes alone, and the advice about choosing a mode
    // has no use.
    if (set.count == 0) {
        lbl_mode->hide();
        rad_mode1->hide();
        rad_mode2->hide();
    }
    if (entry.bit6Box)
        cbx_mode_bit6->show();
    // The bit 7 box appears either unconditionally or, for VersionTest, when the firmware version
    // allows it. While it is hidden, rad_modexClick does not carry its bit over.
    if (entry.lockBox == LockBox::Shown ||
        (entry.lockBox == LockBox::VersionTest && extras::versionAllowsLock(FormMain->FirmwareVersion)))
        cbx_mode_bit7->show();
}

void TFrameZusatz::showTurnoutBox()
{
    cbx_weiche_ab->show();
    // Compares the stored hex text itself, not its number. Any text other than the constant shows
    // the box unchecked.
    cbx_weiche_ab->setChecked(FormMain->Hex_EE[extras::kModeByte] == extras::kTurnoutOnlyAfterTimeout);
}

void TFrameZusatz::showSwitchOffBoxes()
{
    cbx_zusatz_1->show();
    cbx_zusatz_2->show();
    lbl_zusatz3->show();
    setCaption(lbl_zusatz3, utf8("Abschaltfunktion: Ausgänge abschalten durch..."));
    setCaption(lbl_text_1, utf8("Achtung: Durchbrenn-Gefahr für Weichen-Antriebe!"));
    cbx_zusatz_1->setText(utf8("OFF-Befehl der Zentrale"));
    cbx_zusatz_1->setToolTip(utf8("gesendet durch die Zentrale"));
    cbx_zusatz_2->setText(utf8("Time-Out des Dekoders"));
    cbx_zusatz_2->setToolTip(utf8("Sicherheitsfunktion, wenn OFF-Befehl der Zentrale nicht empfangen wird"));
    // Each control is placed from the one above it: the heading at 150, the boxes at 170 and 190,
    // the warning at 230.
    moveTop(lbl_zusatz3, 150);
    moveTop(cbx_zusatz_1, lbl_zusatz3->y() + 20);
    moveTop(cbx_zusatz_2, cbx_zusatz_1->y() + 20);
    moveTop(lbl_text_1, cbx_zusatz_2->y() + 40);

    const int v = eeValue(extras::kModeByte);
    cbx_zusatz_2->setChecked(extras::switchOffByTimeout(v));
    cbx_zusatz_1->setChecked(extras::switchOffByCentral(v));
    // With neither way of switching off selected the warning appears. Afterwards
    // cbx_zusatz_x_Click keeps it in step with the boxes.
    if (!cbx_zusatz_1->isChecked() && !cbx_zusatz_2->isChecked())
        lbl_text_1->show();
}

// Fits the bar between its two end labels. Their captions must be set before the call, because the
// labels' widths decide where the bar starts and ends.
void TFrameZusatz::placeTrackBar01()
{
    moveTop(lbl_trackbar_01, 50);
    moveTop(TrackBar_01, lbl_trackbar_01->y() + 20);
    moveTop(lbl_trackbar_01_l, TrackBar_01->y() + 3);
    moveTop(lbl_trackbar_01_r, lbl_trackbar_01_l->y());
    moveLeft(lbl_trackbar_01, 16);
    moveLeft(lbl_trackbar_01_l, 16);
    moveLeft(lbl_trackbar_01_r, pnl_Zusatz->width() - lbl_trackbar_01_r->width() - 16);
    // In a panel 300 wide with end labels 40 and 50 wide, the right label stands at 300 - 50 - 16
    // = 234, the bar starts at 16 + 40 + 10 = 66 and is 234 - 66 - 10 = 158 wide.
    const int left = lbl_trackbar_01_l->x() + lbl_trackbar_01_l->width() + 10;
    TrackBar_01->setGeometry(left, TrackBar_01->y(), lbl_trackbar_01_r->x() - left - 10,
                             TrackBar_01->height());
}

void TFrameZusatz::showFadingBar()
{
    setCaption(lbl_trackbar_01, utf8("Geschwindigkeit Überblendung (Fading)"));
    setCaption(lbl_trackbar_01_l, utf8("schnell"));
    setCaption(lbl_trackbar_01_r, utf8("langsam"));
    placeTrackBar01();
    // The range comes before the value, since a slider clamps its value to the range it has at
    // that moment.
    TrackBar_01->setMinimum(0);
    TrackBar_01->setMaximum(extras::kFadingMax);

    // A reference into the image, so the assignment below changes the stored byte although the
    // page is only being filled.
    std::string &byte = FormMain->Hex_EE[extras::kOptionByte];
    const std::optional<int> position = extras::fadingPosition(byte);
    if (!position)
        byte = extras::kFadingFallbackText; // the firmware's default speed
    // position was taken before the byte was replaced; if it is empty, the bar goes to its right
    // end.
    TrackBar_01->setValue(position.value_or(extras::kFadingMax));

    TrackBar_01->show();
    lbl_trackbar_01->show();
    lbl_trackbar_01_l->show();
    lbl_trackbar_01_r->show();
}

// The caption is renewed on each pass and follows the bar while it is dragged. The bar itself is
// set up on the first pass after SetupPage.
void TFrameZusatz::showRunningSpeedBar()
{
    const int v = eeValue(extras::kOptionByte);
    setCaption(lbl_trackbar_01, QString::asprintf("Geschwindigkeit: %i", v));
    // Set up once per showing; afterwards the bar is the user's.
    if (!TrackBar_01->isHidden())
        return;
    TrackBar_01->show();
    lbl_trackbar_01->show();
    lbl_trackbar_01_l->show();
    lbl_trackbar_01_r->show();
    TrackBar_01->setMinimum(1);
    TrackBar_01->setMaximum(255);
    TrackBar_01->setTickInterval(5);
    TrackBar_01->setToolTip(QString());
    setCaption(lbl_trackbar_01_l, utf8("schnell"));
    setCaption(lbl_trackbar_01_r, utf8("langsam"));
    placeTrackBar01();
    // The bar starts at 1, so a stored 0 puts it at 1 while the caption still reads 0. Busy keeps
    // this clamping from writing, and the byte stays 0 until the bar is moved.
    TrackBar_01->setValue(v);
}

// Shows the option byte as check boxes, one bit each. outputBit gives the bit for a box number, so
// the box order need not be the bit order.
void TFrameZusatz::showOutputBoxes(bool sevenBoxes)
{
    const int v = eeValue(extras::kOptionByte);
    if (sevenBoxes) {
        setCaption(lbl_zusatz, utf8("Funktion der Ausgänge:"));
        setCaption(lbl_text_1, utf8("Tipp: Im Dravik Dekoder sind Ausgang 1-4 nutzbar"));
        lbl_text_1->show();
        for (const extras::OutputBox &box : extras::sevenOutputBoxes()) {
            QCheckBox *control = optionBox(box.box);
            control->setText(utf8(box.caption));
            control->setToolTip(utf8(box.hint));
            moveTop(control, box.top);
            control->show();
        }
        cbx_zusatz_6->setText(" ");
        cbx_zusatz_6->setToolTip(" ");
        // Reads the position of cbx_zusatz_1, so it has to come after the loop that moves the
        // boxes.
        moveTop(lbl_text_1, cbx_zusatz_1->y() + 40);
        // Box 6 is set along with the others, but cbx_zusatz_x_Click leaves it out of the boxes it
        // writes back.
        for (int box = 1; box <= 8; ++box)
            optionBox(box)->setChecked((v & (1 << extras::outputBit(box))) != 0);
    } else {
        setCaption(lbl_zusatz, utf8("Spezial-Funktion Ausgang 9 / 10:"));
        for (const extras::OutputBox &box : extras::twoOutputBoxes()) {
            QCheckBox *control = optionBox(box.box);
            control->setText(utf8(box.caption));
            control->setToolTip(utf8(box.hint));
            moveTop(control, box.top);
            control->show();
            control->setChecked((v & (1 << extras::outputBit(box.box))) != 0);
        }
    }
}

void TFrameZusatz::showNeonBars()
{
    // Set up once per showing; afterwards the bars are the user's.
    if (!TrackBar_neon_1->isHidden())
        return;
    for (QSlider *bar : {TrackBar_neon_1, TrackBar_neon_2}) {
        bar->show();
        bar->setMinimum(0);
        bar->setMaximum(15);
        bar->setTickInterval(1);
        bar->setToolTip(utf8(kTrackBarHint));
    }
    // The bars stand at 170 and 210, and their labels 3 lower, at 173 and 213.
    TrackBar_neon_1->setGeometry(120, 170, 180, TrackBar_neon_1->height());
    TrackBar_neon_2->setGeometry(TrackBar_neon_1->x(), TrackBar_neon_1->y() + 40, TrackBar_neon_1->width(),
                                 TrackBar_neon_2->height());
    lbl_fNeon_01->show();
    lbl_fNeon_02->show();
    lbl_fNeon_03->show();
    lbl_fNeon_01->move(10, TrackBar_neon_1->y() + 3);
    lbl_fNeon_02->move(10, TrackBar_neon_2->y() + 3);
    lbl_fNeon_03->move(10, 70);
    // A stored level above 15 is shown as 15, the end of the bar. The byte keeps its value until
    // the user moves the bar.
    TrackBar_neon_1->setValue(eeValue(extras::kDarkLevelByte));
    TrackBar_neon_2->setValue(eeValue(extras::kBrightLevelByte));
}

// --- after the per-variant step ---

void TFrameZusatz::fillRowValues()
{
    for (int k = 0; k < ParamRowCount; ++k) {
        const int v = eeValue(ParamAddress[k]);
        platform::fillText(ParamEdit[k], QString::number(v));
        if (ParamSecondsPerUnit[k] == 0.0f) {
            ParamSecondsLabel[k]->hide();
        } else {
            setCaption(ParamSecondsLabel[k],
                       QString::fromStdString(extras::secondsText(v, ParamSecondsPerUnit[k])));
            ParamSecondsLabel[k]->show();
        }
    }
}

// Works in two passes: the first stacks the used rows and finds the widest caption, the second
// lines up the columns, which cannot be done before that width is known.
void TFrameZusatz::layoutRows(int top)
{
    int widest = 0;
    for (int k = 0; k < ParamRowMax; ++k) {
        if (ParamLabel[k]->text().isEmpty()) {
            ParamLabel[k]->hide();
            ParamEdit[k]->hide();
            continue;
        }
        ParamEdit[k]->show();
        ParamLabel[k]->show();
        moveTop(ParamEdit[k], top);
        moveTop(ParamLabel[k], top + 3);
        // Placed even if it is hidden; whether it shows is decided by fillRowValues.
        moveTop(ParamSecondsLabel[k], ParamLabel[k]->y());
        widest = std::max(widest, ParamLabel[k]->width());
        top += kRowSpacing;
    }
    for (int k = 0; k < ParamRowMax; ++k) {
        moveLeft(ParamLabel[k], 10);
        // With the widest caption at 120 the edits start at 140, and the seconds, behind an edit
        // 40 wide, at 190.
        moveLeft(ParamEdit[k], widest + 20);
        moveLeft(ParamSecondsLabel[k], ParamEdit[k]->x() + ParamEdit[k]->width() + 10);
    }
}

// Stacks the controls that are not hidden from the top and sizes the group to fit. e is the next
// free position and at the end the group's height.
void TFrameZusatz::layoutModeGroup()
{
    int e = 20;
    // isHidden gives the label's own state and does not depend on whether the page is on screen
    // yet.
    if (!lbl_mode->isHidden()) {
        moveTop(lbl_mode, 20);
        e = lbl_mode->y() + lbl_mode->height() + 10;
    }
    if (!cbx_mode_bit7->isHidden()) {
        moveTop(cbx_mode_bit7, e);
        e += cbx_mode_bit7->height() + 10;
    }
    for (int k = 1; k <= 6; ++k) {
        QRadioButton *radio = modeRadio(k);
        if (radio->isHidden())
            continue;
        moveTop(radio, e);
        e += radio->height();
    }
    if (!cbx_mode_bit6->isHidden()) {
        e += 10;
        moveTop(cbx_mode_bit6, e);
        e += cbx_mode_bit6->height();
    }
    // With the advice 30 high and the bit 7 box and two radios 17 high each, they stand at 20, 60,
    // 87 and 104, and e ends at 131. In a page 400 high the group then starts at 259 and ends at
    // 390.
    e += 10;
    // The group sits 10 above the bottom of the page.
    group_mode->setGeometry(group_mode->x(), pnl_Zusatz->height() - e - 10, group_mode->width(), e);
}

// --- handlers: each writes its byte into the image at once ---

void TFrameZusatz::rad_modexClick(QObject *Sender)
{
    if (Busy)
        return;
    // A radio replaces the whole byte with its single bit: mode 3 writes 0x04. Bits 6 and 7 are
    // therefore put back from their boxes below. If a check box was the sender, no radio matches
    // and the mode bits stay.
    for (int k = 1; k <= 6; ++k)
        if (Sender == modeRadio(k))
            setEe(extras::kModeByte, 1 << (k - 1));
    // A hidden box's bit is cleared by a radio click: the firmware then
    // runs without that option.
    if (!cbx_mode_bit6->isHidden())
        setEe(extras::kModeByte, extras::withBit(eeValue(extras::kModeByte), 6, cbx_mode_bit6->isChecked()));
    // Reads the byte again, because the lines above may just have changed it.
    if (!cbx_mode_bit7->isHidden())
        setEe(extras::kModeByte, extras::withBit(eeValue(extras::kModeByte), 7, cbx_mode_bit7->isChecked()));
}

// The sender does not matter, since the byte is built from the state of all boxes that count for
// the variant. What the boxes mean comes from the table entry.
void TFrameZusatz::cbx_zusatz_x_Click(QObject *)
{
    if (Busy)
        return;
    const ExtrasEntry *entry = extras::findExtrasEntry(FormMain->VariantId);
    if (!entry)
        return;
    std::array<bool, 8> checked{};
    for (int box = 1; box <= 8; ++box)
        checked[box - 1] = optionBox(box)->isChecked();
    switch (entry->extra) {
    case Extra::SwitchOffBoxes: {
        const bool byCentral = cbx_zusatz_1->isChecked();
        const bool byTimeout = cbx_zusatz_2->isChecked();
        // Shows the warning as soon as both boxes are off and removes it when either is checked,
        // without a full UpdatePage.
        lbl_text_1->setVisible(!byCentral && !byTimeout);
        setEe(extras::kModeByte, extras::switchOffByte(byCentral, byTimeout));
        break;
    }
    case Extra::SevenOutputBoxes:
        // The list names the boxes to take over, counted from 1. Box 6 is not among them.
        setEe(extras::kOptionByte,
              extras::outputByte(eeValue(extras::kOptionByte), checked, {1, 2, 3, 4, 5, 7, 8}));
        break;
    case Extra::TwoOutputBoxes:
        // Written back like the newer firmware's boxes, so a change the
        // user sees is a change that is saved.
        setEe(extras::kOptionByte, extras::outputByte(eeValue(extras::kOptionByte), checked, {1, 2}));
        break;
    default:
        break;
    }
}

void TFrameZusatz::cbx_weiche_abClick(QObject *)
{
    if (Busy)
        return;
    // Stores one of two fixed texts. showTurnoutBox recognises the state by comparing with the
    // same constant, so the two places must keep using it together.
    FormMain->Hex_EE[extras::kModeByte] =
        cbx_weiche_ab->isChecked() ? extras::kTurnoutOnlyAfterTimeout : extras::kTurnoutNormal;
}

// The same bar serves two kinds of variant with different encodings, so the table entry decides
// how its position is stored. For any other variant nothing is written.
void TFrameZusatz::TrackBar_01Change(QObject *)
{
    if (Busy)
        return;
    const int p = TrackBar_01->value();
    const ExtrasEntry *entry = extras::findExtrasEntry(FormMain->VariantId);
    if (entry && entry->extra == Extra::FadingBar) {
        // UpdatePage below sets the bar from this text again, so fadingPosition must turn it back
        // into p, or the bar would jump away from where the user put it.
        FormMain->Hex_EE[extras::kOptionByte] = extras::fadingText(p);
    } else if (entry && entry->extra == Extra::RunningSpeedBar) {
        setEe(extras::kOptionByte, p);
        TrackBar_01->setFocus();
    }
    // For the running speed this renews the number in the caption; the bar is already shown and
    // keeps its position.
    UpdatePage();
}

void TFrameZusatz::TrackBar_neon_1Change(QObject *)
{
    if (Busy)
        return;
    setEe(extras::kDarkLevelByte, TrackBar_neon_1->value());
    TrackBar_neon_1->setFocus();
    // showNeonBars returns early here because the bar is visible, so the refresh does not move it
    // under the user's hand.
    UpdatePage();
}

void TFrameZusatz::TrackBar_neon_2Change(QObject *)
{
    if (Busy)
        return;
    setEe(extras::kBrightLevelByte, TrackBar_neon_2->value());
    TrackBar_neon_2->setFocus();
    UpdatePage();
}

// Runs on each change of the text, not just at the end of editing. A number that passes both tests
// is in the image at once.
void TFrameZusatz::ParamEditChange(QObject *Sender)
{
    if (Busy)
        return;
    // Rows beyond ParamRowCount are not bound to a byte for this variant, so their edits are not
    // accepted as senders.
    const auto end = ParamEdit.begin() + ParamRowCount;
    const auto found = std::find(ParamEdit.begin(), end, Sender);
    if (found == end)
        return;
    const int k = static_cast<int>(found - ParamEdit.begin());
    QLineEdit *edit = *found;
    const QString text = edit->text();
    // An empty field is a normal step while a number is being replaced. It brings no message, and
    // the byte keeps its value.
    if (text.isEmpty())
        return;
    int v = 0;
    if (!platform::tryStrToInt(text, v)) {
        platform::warning(utf8(kInvalidInput), platform::MsgButtons::Cancel);
        edit->setFocus();
        return;
    }
    // Both ends belong to the range: with 1..63, the number 63 is stored and 64 is refused.
    if (v < ParamMin[k] || v > ParamMax[k]) {
        platform::warning(QString::asprintf(kOutOfRange, ParamMin[k], ParamMax[k]),
                          platform::MsgButtons::Cancel);
        // Nothing is written; once editing ends the edit shows what the byte
        // still holds.
        return;
    }
    setEe(ParamAddress[k], v);
    // Renews the seconds text beside the number. The edits are refilled under Busy, so this does
    // not lead back here.
    UpdatePage();
}
