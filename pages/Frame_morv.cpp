#include "pages/Frame_morv.h"

#include "app/Reader.h"
#include "core/HexConverter.h"
#include "pages/Frame_morv_adr.h"
#include "pages/ServoCurveTools.h"
#include "pages/ServoFileActions.h"
#include "platform/Dialogs.h"
#include "platform/EditTyping.h"
#include "platform/Guard.h"
#include "platform/NumberConversion.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace
{

const char *const kCountInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..100";
const char *const kStretchInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..200";
// The placeholder takes the caption of the threshold label, so the message names the field as the
// page does.
const char *const kThresholdInvalid = "Ungültige Eingabe für <%1> ";
const char *const kScaleInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 0.1 .. 10";
const char *const kShiftInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich -100 .. 100";
const char *const kShiftHint = "Wert, um den die Kurve nach oben (positive Werte) oder nach unten (negative Werte) "
                               "verschoben wird\nEin Wert von 64 verschiebt die Kurve um die halbe Y-Achse nach oben";
const char *const kScaleHint = "Wert, mit dem die Kurve multipliziert wird. \nD.h. Werte > 1 ziehen die Kurve in der "
                               "Y-Achse auseinander, Werte < 1 stauchen die Kurve";
const char *const kSwitchHint = "ermöglicht das Auslösen von Aktionen \r\nvia (Justage-)Taster";

const QColor kLime(0, 255, 0);

int truncToInt(double v) { return static_cast<int>(std::trunc(v)); }

// Leaves the brush white, so drawing code has to set its own fill afterwards.
void clearWhite(platform::Canvas *canvas)
{
    canvas->brush = QBrush(Qt::white);
    canvas->clear();
}

// The pulse bytes live on the servo address page beside this one; a value
// outside a byte would have no image text, so it is written at the nearest end.
int pulseByte(int value) { return std::clamp(value, 0, 255); }

} // namespace

TFrameMorv::TFrameMorv(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    for (QLabel *label : findChildren<QLabel *>())
        label->adjustSize();
    UpDown1->setAssociate(edt_Anzahl);
    UpDown1->setRange(1, 200);
    UpDown1->setPosition(10);
    UpDown2->setAssociate(edt_stretch);
    UpDown2->setRange(1, 200);
    UpDown2->setPosition(10);
    UpDown4->setAssociate(edt_morvex_schwelle);
    UpDown4->setRange(1, 200);
    UpDown4->setPosition(10);
    for (QComboBox *combo : {servo_cbx_s1c, servo_cbx_s1o, servo_cbx_s2c, servo_cbx_s2o})
        combo->setToolTip(QString::fromUtf8(kSwitchHint));
    // Typed text selects an item or none; it never becomes an item itself.
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->setInsertPolicy(QComboBox::NoInsert);
    // The curve radios share their panel with the SW1 radios, so Qt's own
    // exclusivity would span all six and let a second click uncheck the
    // checked curve.
    CurveRadios = new QButtonGroup(this);
    CurveRadios->setExclusive(true);
    for (QRadioButton *radio : {servo_rad_a1, servo_rad_a2, servo_rad_a3, servo_rad_a4})
        CurveRadios->addButton(radio);
    connectHandlers();
}

void TFrameMorv::connectHandlers()
{
    using platform::guarded;
    for (platform::Canvas *canvas : {servo_Image1, servo_Image2}) {
        connect(canvas, &platform::Canvas::mousePressed, this, guarded([this] { servo_ImagexMouseDown(); }));
        connect(canvas, &platform::Canvas::mouseReleased, this, guarded([this] { servo_ImagexMouseUp(); }));
    }
    connect(servo_Image1, &platform::Canvas::mouseMoved, this,
            guarded([this](Qt::MouseButtons, int x, int y) { servo_Image1MouseMove(x, y); }));
    connect(servo_Image2, &platform::Canvas::mouseMoved, this,
            guarded([this](Qt::MouseButtons, int x, int y) { servo_Image2MouseMove(x, y); }));
    connect(edt_Anzahl, &QLineEdit::textChanged, this, guarded([this] { edt_AnzahlChange(); }));
    connect(edt_stretch, &QLineEdit::textChanged, this, guarded([this] { edt_stretchChange(); }));
    connect(edt_morvex_schwelle, &QLineEdit::textChanged, this, guarded([this] { edt_morvex_schwelleChange(); }));
    platform::showStoredValueWhenEditingEnds(edt_Anzahl, [this] { return selectedRecord().count(); });
    platform::showStoredValueWhenEditingEnds(edt_stretch, [this] { return selectedRecord().stretch(); });
    platform::showStoredValueWhenEditingEnds(edt_morvex_schwelle, [this] { return X7Threshold; });
    for (QRadioButton *radio : {servo_rad_a1, servo_rad_a2, servo_rad_a3, servo_rad_a4})
        connect(radio, &QRadioButton::toggled, this, guarded([this](bool on) {
                    if (on)
                        servo_rad_axClick();
                }));
    for (QRadioButton *radio : {servo_rad_servo, servo_rad_lernen})
        connect(radio, &QRadioButton::toggled, this, guarded([this](bool on) {
                    if (on)
                        servo_rad_Click();
                }));
    for (QComboBox *combo : {servo_cbx_s1c, servo_cbx_s1o, servo_cbx_s2c, servo_cbx_s2o}) {
        connect(combo, &QComboBox::activated, this, guarded([this, combo] { servo_cbx_sxxChange(combo); }));
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, guarded([this, combo] { servo_cbx_sxxChange(combo); }));
    }
    for (QComboBox *combo : {cbx_raster_x, cbx_raster_y}) {
        connect(combo, &QComboBox::activated, this, guarded([this] { cbx_raster_xChange(); }));
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, guarded([this] { cbx_raster_xChange(); }));
    }
    connect(servo_btn_uebernehmen, &QPushButton::clicked, this, guarded([this] { servo_btn_uebernehmenClick(); }));
    connect(servo_btn_verwerfen, &QPushButton::clicked, this, guarded([this] { servo_btn_verwerfenClick(); }));

    connect(btn_MirrorVertikal, &QPushButton::clicked, this, guarded([this] { btn_MirrorVertikalClick(); }));
    connect(btn_MirrorHorizontal, &QPushButton::clicked, this, guarded([this] { btn_MirrorHorizontalClick(); }));
    connect(btn_Lin, &QPushButton::clicked, this, guarded([this] { btn_LinClick(); }));
    connect(btn_Log, &QPushButton::clicked, this, guarded([this] { btn_LogClick(); }));
    connect(btn_Sin, &QPushButton::clicked, this, guarded([this] { btn_SinClick(); }));
    connect(btn_sin2, &QPushButton::clicked, this, guarded([this] { btn_sin2Click(); }));
    connect(btn_scale, &QPushButton::clicked, this, guarded([this] { btn_scaleClick(); }));
    connect(btn_shift, &QPushButton::clicked, this, guarded([this] { btn_shiftClick(); }));
    connect(btn_copy1, &QPushButton::clicked, this, guarded([this] { btn_copy1Click(); }));
    connect(btn_copy2, &QPushButton::clicked, this, guarded([this] { btn_copy2Click(); }));
    connect(btn_copy3, &QPushButton::clicked, this, guarded([this] { btn_copy3Click(); }));
    connect(btn_copy4, &QPushButton::clicked, this, guarded([this] { btn_copy4Click(); }));
    connect(servo_load_1, &QPushButton::clicked, this, guarded([this] { servo_load_1Click(); }));
    connect(servo_save_1, &QPushButton::clicked, this, guarded([this] { servo_save_1Click(); }));
    connect(servo_load_all, &QPushButton::clicked, this, guarded([this] { servo_load_allClick(); }));
    connect(servo_save_all, &QPushButton::clicked, this, guarded([this] { servo_save_allClick(); }));
}

int TFrameMorv::selectedCurve() const
{
    if (servo_rad_a2->isChecked())
        return 2;
    if (servo_rad_a3->isChecked())
        return 3;
    if (servo_rad_a4->isChecked())
        return 4;
    // Stands for the first radio and also for the case that none is checked, so the result is
    // always a curve number from 1 to 4.
    return 1;
}

// The returned record works on ServoTable itself: setting a value through the temporary changes
// the table, and the next call reads it back.
CurveRecord TFrameMorv::selectedRecord() { return ServoTable.record(selectedCurve()); }

// In an editable combo the text can differ from the current item. The current index counts only
// while its text still matches; otherwise the text is looked up. If item 2 was chosen and "wie
// Adr.4" is then typed, the result is 4, and for a text that is in no item it is -1.
int TFrameMorv::itemIndex(const QComboBox *combo)
{
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemText(current) == combo->currentText())
        return current;
    return combo->findText(combo->currentText(), Qt::MatchExactly);
}

// Maps the combos to records 1 to 4 in the same order as the combo list in ReloadPage; the two
// must agree, or a choice would be stored in one record and shown from another.
int TFrameMorv::switchRecordOf(const QComboBox *combo) const
{
    if (combo == servo_cbx_s1o)
        return 2;
    if (combo == servo_cbx_s2c)
        return 3;
    if (combo == servo_cbx_s2o)
        return 4;
    return 1;
}

// Can run again for another variant: lists are cleared before they are filled, and visibility is
// set both ways.
void TFrameMorv::SetupPage()
{
    // Keeps most change handlers quiet during the fill. The count handler still stores its value,
    // and the mode handler acts in full.
    Busy = true;
    clearWhite(servo_Image1);
    // The factor is 1/128, so the image height covers 128 units: at a height of 256 one unit is 2
    // pixels, and position 100 lies 200 pixels above the lower edge.
    CurveScale = static_cast<float>(servo_Image1->height() * 0.0078125);
    RelayScale = static_cast<float>(servo_Image2->height() * 0.0078125);
    CurveHeight = servo_Image1->height();
    RelayHeight = servo_Image2->height();

    // The index in the list carries the meaning: 0 is no address, and k selects bit k - 1 of the
    // switch mask. New entries must keep that order.
    const QStringList fourAddresses{"keine Aktion", "wie Adr.1", "wie Adr.2", "wie Adr.3", "wie Adr.4"};
    for (QComboBox *combo : {servo_cbx_s1c, servo_cbx_s1o, servo_cbx_s2c, servo_cbx_s2o}) {
        combo->clear();
        combo->addItems(fourAddresses);
    }
    // Hidden first for all variants and shown again below for the one that has a threshold.
    text_morvex_schwelle->hide();
    edt_morvex_schwelle->hide();
    UpDown4->hide();

    const int variant = FormMain->VariantId;
    // These variants hide the relay image with its label and group, use the captions for switches
    // 3 and 4, and keep the short address lists.
    const bool switchesThreeAndFour = variant == 0xD2 || variant == 0x1D2 || variant == 0x4200;
    for (QWidget *widget : std::initializer_list<QWidget *>{servo_Image2, Label_Servo_Relais, servo_GroupBox1})
        widget->setVisible(!switchesThreeAndFour);
    if (variant == 0x1D2) {
        text_morvex_schwelle->show();
        edt_morvex_schwelle->show();
        UpDown4->show();
    }
    const QStringList captions = switchesThreeAndFour
        ? QStringList{"Taster 3 close", "Taster 3 open", "Taster 4 close", "Taster 4 open"}
        : QStringList{"Taster 1 close", "Taster 1 open", "Taster 2 close", "Taster 2 open"};
    QLabel *const labels[] = {Label_Servo_sw1a, Label_Servo_sw1b, Label_Servo_sw2a, Label_Servo_sw2b};
    for (int i = 0; i < 4; ++i) {
        labels[i]->setText(captions[i]);
        labels[i]->adjustSize();
    }
    // The other variants offer eight addresses. The first combo gets the extra four appended, the
    // second is refilled with the same nine entries, and the last two start with the learn entry,
    // which at index 0 gives an empty mask.
    if (!switchesThreeAndFour) {
        const QStringList more{"wie Adr.5", "wie Adr.6", "wie Adr.7", "wie Adr.8"};
        servo_cbx_s1c->addItems(more);
        servo_cbx_s1o->clear();
        servo_cbx_s1o->addItems(fourAddresses + more);
        QStringList learn{"Adr.-Lernen"};
        for (int k = 1; k <= 8; ++k)
            learn << QStringLiteral("wie Adr.%1").arg(k);
        for (QComboBox *combo : {servo_cbx_s2c, servo_cbx_s2o}) {
            combo->clear();
            combo->addItems(learn);
        }
    }

    // A remembered raster index may not fit the list: 7 in a list of five entries selects nothing
    // instead.
    const auto selectRaster = [](QComboBox *combo, int index) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    };
    selectRaster(cbx_raster_x, FormMain->RasterX);
    selectRaster(cbx_raster_y, FormMain->RasterY);

    edt_shift->setToolTip(QString::fromUtf8(kShiftHint));
    edt_scale->setToolTip(QString::fromUtf8(kScaleHint));

    // Needs the scales, heights and filled lists from above, since it draws the curve and selects
    // items.
    ReloadPage();
    servo_btn_uebernehmen->setEnabled(false);
    Busy = false;
}

void TFrameMorv::ReloadPage()
{
    ReadServoTable();

    QComboBox *const combos[] = {servo_cbx_s1c, servo_cbx_s1o, servo_cbx_s2c, servo_cbx_s2o};
    for (int k = 1; k <= 4; ++k) {
        const int mask = ServoTable.record(k).switchMask() & 0xFF;
        int index = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (mask & (1 << bit)) {
                index = bit + 1;
                break;
            }
        QComboBox *combo = combos[k - 1];
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    }

    if (FormMain->Hex_EE[0x00] == "01")
        servo_rad_lernen->setChecked(true);
    else
        servo_rad_servo->setChecked(true);

    if (FormMain->VariantId == 0x1D2) {
        X7Threshold = hexConverter.HexByteToInt(FormMain->Hex_EE[0x30]);
        platform::fillText(edt_morvex_schwelle, QString::number(X7Threshold));
    }

    DrawCurve();
    DrawRelayLane();
    ShowCurveParams();
    FormMain->FrameMorvAdr1->UpdatePage();
    servo_btn_uebernehmen->setEnabled(false);
}

// The table decides which image bytes it needs; the lambda only fetches the text for one index.
// WriteServoTable is the counterpart.
void TFrameMorv::ReadServoTable()
{
    ServoTable.read([](int index) { return FormMain->get_Hex_ROM(index); });
}

void TFrameMorv::WriteServoTable()
{
    ServoTable.write([](int index, const std::string &text) { FormMain->set_Hex_ROM(index, text); });
}

void TFrameMorv::ShowCurveParams()
{
    const int k = selectedCurve();
    const CurveRecord record = selectedRecord();
    // An edit the user types in keeps the typed text until editing ends.
    platform::fillText(edt_Anzahl, QString::number(record.count()));
    platform::fillText(edt_stretch, QString::number(record.stretch()));
    QPushButton *const copies[] = {btn_copy1, btn_copy2, btn_copy3, btn_copy4};
    for (int i = 0; i < 4; ++i)
        copies[i]->setEnabled(i + 1 != k);

    // The time texts follow the stored values, also while the user types.
    const int n = selectedRecord().count();
    const int s = selectedRecord().stretch();
    const int t = s * 20;
    const int total = (n - 1) * t;
    lbl_KurveInfo1->setText(QStringLiteral("Zeit zwischen 2 Punkten = %1 ms").arg(t));
    lbl_KurveInfo1->adjustSize();
    lbl_KurveInfo2->setText(QString::fromUtf8("Gesamtzeit für diese Kurve = %1 ms").arg(total));
    lbl_KurveInfo2->adjustSize();
}

void TFrameMorv::DrawCurve()
{
    platform::Canvas &canvas = *servo_Image1;
    CurveRecord record = selectedRecord();
    const int n = record.drawnCount();
    // Spreads the points over the width less 10 pixels: 510 pixels and 10 points give a step of
    // 50. The division relies on a drawn count of at least 1.
    PointStep = static_cast<float>(static_cast<float>(canvas.width() - 10) / static_cast<double>(n));
    // Half the size of a point marker, at most 3 pixels. It shrinks with the step so that
    // neighbours stay apart: a step of 5 gives 1.
    const int r = std::min(truncToInt(PointStep / 3.0), 3);

    clearWhite(&canvas);
    for (int i = 0; i < n; ++i) {
        const int x = truncToInt(i * static_cast<double>(PointStep));
        // The canvas counts downwards, so the scaled position is taken off the height to make
        // larger values stand higher.
        const int y = truncToInt(CurveHeight - record.position(i) * static_cast<double>(CurveScale));
        canvas.pen = QPen(Qt::black);
        // The first point only places the pen; a line there would start wherever earlier drawing
        // had left it.
        if (i == 0)
            canvas.moveTo(0, y);
        else
            canvas.lineTo(x, y);
        canvas.brush = QBrush(Qt::red);
        canvas.rectangle(x - r, y - r, x + r, y + r);
    }

    // ny lines split the 128 units into ny + 1 equal parts: 3 lines on a height of 256 lie at 192,
    // 128 and 64. With nothing selected the index is -1 and the loop does not run.
    const int ny = itemIndex(cbx_raster_y);
    for (int k = 1; k <= ny; ++k) {
        canvas.pen = QPen(kLime);
        const int y = truncToInt(CurveHeight - k * static_cast<double>(CurveScale) * 128 / (ny + 1));
        canvas.moveTo(0, y);
        canvas.lineTo(canvas.width(), y);
    }
    const int nx = itemIndex(cbx_raster_x);
    // Without this test index 0 would still draw one line at the right end. For nx above 0 the
    // last of the nx + 1 lines closes the raster: nx 1, step 50 and 10 points give lines at 250
    // and 500.
    if (nx > 0)
        for (int k = 1; k <= nx + 1; ++k) {
            canvas.pen = QPen(kLime);
            const int x = truncToInt(k * static_cast<double>(PointStep) * n / (nx + 1));
            canvas.moveTo(x, 0);
            canvas.lineTo(x, canvas.height());
        }
    if (FormMain->VariantId == 0x1D2) {
        canvas.pen = QPen(Qt::red);
        // Uses the same scale as the curve, so the line can be compared directly with the points.
        const int y = truncToInt(CurveHeight - X7Threshold * static_cast<double>(CurveScale));
        canvas.moveTo(0, y);
        canvas.lineTo(canvas.width(), y);
    }
    canvas.update();
}

// Draws a bar for each step, from i to i + 1 step widths, while a curve point sits at i. It takes
// PointStep as it stands and does not compute it.
void TFrameMorv::DrawRelayLane()
{
    platform::Canvas &canvas = *servo_Image2;
    clearWhite(&canvas);
    CurveRecord record = selectedRecord();
    const int n = record.drawnCount();
    const double step = PointStep;
    for (int i = 0; i < n; ++i) {
        // On is drawn as 100 of the 128 units, off as a flat bar on the lower edge. At a height of
        // 64 the on bar starts at y 14.
        const int level = record.relay(i) ? 100 : 0;
        const int y = truncToInt(RelayHeight - level * static_cast<double>(RelayScale));
        canvas.pen = QPen(Qt::black);
        canvas.brush = QBrush(Qt::red);
        canvas.rectangle(truncToInt(i * step), y, truncToInt((i + 1) * step), RelayHeight);
    }
    const int nx = itemIndex(cbx_raster_x);
    if (nx > 0)
        for (int k = 1; k <= nx + 1; ++k) {
            canvas.pen = QPen(kLime);
            // The same formula as in DrawCurve, so the vertical raster lines of both images stay
            // in line.
            const int x = truncToInt(k * step * n / (nx + 1));
            canvas.moveTo(x, 0);
            canvas.lineTo(x, canvas.height());
        }
    canvas.update();
}

void TFrameMorv::servo_ImagexMouseDown() { MouseDrawing = true; }

void TFrameMorv::servo_ImagexMouseUp() { MouseDrawing = false; }

void TFrameMorv::servo_Image1MouseMove(int X, int Y)
{
    if (!MouseDrawing)
        return;
    // Adding 0.5 picks the nearest point: X 130 with a step of 50 gives 3.1 and so point 3. The
    // clamp keeps strokes outside the image within the 100 points, but the index may still lie
    // behind the last drawn one.
    const int i = std::clamp(truncToInt(static_cast<float>(X / static_cast<double>(PointStep) + 0.5)), 0, 99);
    // Reverses the y formula of DrawCurve: with a height of 256 and a scale of 2, Y 56 gives
    // position 100. Dragging above or below the image ends at 127 or 0.
    const int v = std::clamp(truncToInt((CurveHeight - Y) / static_cast<double>(CurveScale)), 0, 127);
    selectedRecord().setPosition(i, v);
    DrawCurve();
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::servo_Image2MouseMove(int X, int Y)
{
    if (!MouseDrawing)
        return;
    // No rounding here, because a bar fills its whole step: X 130 with a step of 50 belongs to bar
    // 2.
    const int i = std::clamp(truncToInt(static_cast<float>(X / static_cast<double>(PointStep))), 0, 99);
    const float level = static_cast<float>((RelayHeight - Y) / static_cast<double>(RelayScale));
    // The threshold is half of the drawn on level; at a height of 64, Y 30 means level 68 and
    // switches on, while Y 39 means exactly 50 and switches off.
    selectedRecord().setRelay(i, level > 50);
    DrawRelayLane();
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::edt_AnzahlChange()
{
    const QString text = edt_Anzahl->text();
    if (text.isEmpty())
        return;
    int value = 0;
    if (!platform::tryStrToInt(text, value)) {
        platform::warning(QString::fromUtf8(kCountInvalid), platform::MsgButtons::Cancel);
        edt_Anzahl->setFocus();
        return;
    }
    const int n = std::clamp(value, 1, CurveRecord::MaxPoints);
    selectedRecord().setCount(n);
    PointStep = static_cast<float>(static_cast<float>(servo_Image1->width() - 10) / static_cast<double>(n));
    // Outside typing the edit shows the count stored, also while the page
    // fills; setting it runs this handler again with that count. What the
    // user types stays as typed until editing ends.
    if (n != value)
        platform::fillText(edt_Anzahl, QString::number(n));
    if (Busy)
        return;
    DrawCurve();
    DrawRelayLane();
    ShowCurveParams();
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::edt_stretchChange()
{
    // Unlike the count, a stretch outside 1..200 therefore stays in the table as read while
    // SetupPage fills the page.
    if (Busy)
        return;
    const QString text = edt_stretch->text();
    if (text.isEmpty())
        return;
    int value = 0;
    if (!platform::tryStrToInt(text, value)) {
        platform::warning(QString::fromUtf8(kStretchInvalid), platform::MsgButtons::Cancel);
        edt_stretch->setFocus();
        return;
    }
    selectedRecord().setStretch(std::clamp(value, 1, 200));
    DrawCurve();
    DrawRelayLane();
    ShowCurveParams();
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::servo_rad_axClick()
{
    if (Busy)
        return;
    // DrawCurve first, since the new curve may have another count and so another PointStep.
    DrawCurve();
    DrawRelayLane();
    ShowCurveParams();
}

void TFrameMorv::servo_rad_Click()
{
    // Not held off by Busy: filling the page rewrites EEPROM byte 0 when the
    // checked radio changes.
    if (servo_rad_lernen->isChecked()) {
        FormMain->Hex_EE[0x00] = "01";
        servo_cbx_s1c->hide();
    } else {
        FormMain->Hex_EE[0x00] = "F0";
        servo_cbx_s1c->show();
    }
    // isHidden reports the explicit hide or show from above. isVisible would be false as long as
    // the window is not on screen, and the other three widgets would then be hidden during setup.
    const bool shown = !servo_cbx_s1c->isHidden();
    for (QWidget *widget : std::initializer_list<QWidget *>{servo_cbx_s1o, Label_Servo_sw1a, Label_Servo_sw1b})
        widget->setVisible(shown);
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::servo_cbx_sxxChange(QComboBox *Sender)
{
    const int k = itemIndex(Sender);
    // The reverse of the search in ReloadPage: index 3 gives 0x04. Index 0 and a text that matches
    // no item, -1, both give an empty mask.
    const int mask = k >= 1 && k <= 8 ? 1 << (k - 1) : 0;
    ServoTable.record(switchRecordOf(Sender)).setSwitchMask(mask);
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::edt_morvex_schwelleChange()
{
    if (Busy)
        return;
    const QString text = edt_morvex_schwelle->text();
    if (text.isEmpty())
        return;
    int value = 0;
    if (!platform::tryStrToInt(text, value)) {
        platform::warning(QString::fromUtf8(kThresholdInvalid).arg(text_morvex_schwelle->text()),
                          platform::MsgButtons::Cancel);
        edt_morvex_schwelle->setFocus();
        return;
    }
    X7Threshold = std::clamp(value, 0, 127);
    // Runs the handler again with the limited value; what the user types
    // stays as typed until editing ends.
    platform::fillText(edt_morvex_schwelle, QString::number(X7Threshold));
    FormMain->Hex_EE[0x30] = FormMain->HexByteText[X7Threshold];
    DrawCurve();
}

void TFrameMorv::cbx_raster_xChange()
{
    if (Busy)
        return;
    // Stored as list indices, which SetupPage uses to select the entries again.
    FormMain->RasterX = itemIndex(cbx_raster_x);
    FormMain->RasterY = itemIndex(cbx_raster_y);
    DrawCurve();
    DrawRelayLane();
}

void TFrameMorv::servo_btn_uebernehmenClick()
{
    WriteServoTable();
    for (int servo = 1; servo <= 4; ++servo) {
        // Two bytes per servo, the offset and then the factor: servo 3 uses 0x64 and 0x65.
        const int at = 0x60 + 2 * (servo - 1);
        const int offset = pulseByte(FormMain->FrameMorvAdr1->PulseOffset[servo - 1]);
        const int factor = pulseByte(FormMain->FrameMorvAdr1->PulseFactor[servo - 1]);
        FormMain->Hex_EE[at] = FormMain->HexByteText[offset];
        FormMain->Hex_EE[at + 1] = FormMain->HexByteText[factor];
    }
    servo_btn_uebernehmen->setEnabled(false);
}

void TFrameMorv::servo_btn_verwerfenClick()
{
    ReloadPage();
    servo_btn_uebernehmen->setEnabled(false);
}

// The common end of the curve tools. It does not refresh the edits for count and stretch;
// btn_copyClick does that itself and so does not use this method.
void TFrameMorv::finishTool()
{
    DrawCurve();
    DrawRelayLane();
    servo_btn_uebernehmen->setEnabled(true);
}

void TFrameMorv::btn_MirrorVertikalClick()
{
    CurveRecord record = selectedRecord();
    // The record gives access to the table, so the tool's changes are in place when finishTool
    // redraws. As with the other tools, the drawn count tells it how many points to treat.
    servo_tools::mirrorVertical(record, record.drawnCount());
    finishTool();
}

void TFrameMorv::btn_MirrorHorizontalClick()
{
    CurveRecord record = selectedRecord();
    servo_tools::mirrorHorizontal(record, record.drawnCount());
    finishTool();
}

void TFrameMorv::btn_LinClick()
{
    CurveRecord record = selectedRecord();
    servo_tools::shapeLinear(record, record.drawnCount());
    finishTool();
}

void TFrameMorv::btn_LogClick()
{
    CurveRecord record = selectedRecord();
    servo_tools::shapeLogarithmic(record, record.drawnCount());
    finishTool();
}

void TFrameMorv::btn_SinClick()
{
    CurveRecord record = selectedRecord();
    servo_tools::shapeQuarterSine(record, record.drawnCount());
    finishTool();
}

void TFrameMorv::btn_sin2Click()
{
    CurveRecord record = selectedRecord();
    servo_tools::shapeHalfSine(record, record.drawnCount());
    finishTool();
}

void TFrameMorv::btn_scaleClick()
{
    const QString text = edt_scale->text();
    if (text.isEmpty())
        return;
    double value = 0;
    const bool number = platform::tryStrToFloat(text, value);
    // Narrowed before the range test, so the value tested is exactly the value applied.
    const float f = static_cast<float>(value);
    // The test for a number comes first, so the range is checked only for a text that could be
    // read.
    if (!number || !servo_tools::scaleFactorAccepted(f)) {
        platform::warning(QString::fromUtf8(kScaleInvalid), platform::MsgButtons::Cancel);
        edt_scale->setFocus();
        return;
    }
    CurveRecord record = selectedRecord();
    servo_tools::scale(record, record.drawnCount(), f);
    finishTool();
}

void TFrameMorv::btn_shiftClick()
{
    const QString text = edt_shift->text();
    if (text.isEmpty())
        return;
    double value = 0;
    const bool number = platform::tryStrToFloat(text, value);
    const float d = static_cast<float>(value);
    // A refused value leaves the curve untouched and returns the focus to the field; an empty
    // field has already returned without a message.
    if (!number || !servo_tools::shiftAccepted(d)) {
        platform::warning(QString::fromUtf8(kShiftInvalid), platform::MsgButtons::Cancel);
        edt_shift->setFocus();
        return;
    }
    CurveRecord record = selectedRecord();
    servo_tools::shift(record, record.drawnCount(), d);
    finishTool();
}

void TFrameMorv::btn_copyClick(int source)
{
    // The given curve is the source and the selected one the target. The source button of the
    // selected curve is disabled in ShowCurveParams, so a curve is not copied onto itself from the
    // page.
    servo_tools::copyCurve(ServoTable.record(source), selectedRecord());
    DrawCurve();
    DrawRelayLane();
    ShowCurveParams();
    FormMain->FrameMorvAdr1->UpdatePage();
    servo_btn_uebernehmen->setEnabled(true);
}

// The file actions receive the whole frame instead of a single record.
void TFrameMorv::servo_load_1Click() { servofiles::loadCurveFile(*this); }
void TFrameMorv::servo_save_1Click() { servofiles::saveCurveFile(*this); }
void TFrameMorv::servo_load_allClick() { servofiles::loadSetupFile(*this); }
void TFrameMorv::servo_save_allClick() { servofiles::saveSetupFile(*this); }
