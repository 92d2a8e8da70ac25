/*
 * Edits the blink patterns of ten LED outputs in a working copy of program bytes: read the table,
 * fill the controls from the selected address block, draw, and write back on the apply button.
 * Flags and step levels are reached through testBit and putBit with the block base and a bit
 * position. The stretch has a coding that depends on FormMain's variant, so it goes through
 * decodeStretch and encodeStretch. SetupPage lays out the controls and gives the drawing its
 * sizes. Busy is true during it and mutes the handlers that a fill runs, except that of the count.
 */
#include "pages/Frame_blinkmuster_led.h"

#include "app/Reader.h"
#include "core/HexConverter.h"
#include "pages/BlinkControls.h"
#include "pages/BlinkDrawing.h"
#include "pages/BlinkTable.h"
#include "platform/Canvas.h"
#include "platform/EditTyping.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace ledblink;

namespace
{

// Each text has to name the same maximum as the check it goes with: MaxCount here, stretchMax of
// the coding for the two below.
const char *const kCountInvalid = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..100";
const char *const kStretchInvalidNew = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..30000";
const char *const kStretchInvalidOld = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..200";

// The first column to the right of the widget: x 10 and width 70 give 80, where Qt's
// geometry().right() would give 79.
int rightEdge(const QWidget *widget) { return widget->x() + widget->width(); }

} // namespace

TFrameBlinkmuster_led::TFrameBlinkmuster_led(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    AddressRadios = {led_blinkmuster_rad_a1, led_blinkmuster_rad_a2, led_blinkmuster_rad_a3, led_blinkmuster_rad_a4};
    CopyButtons = {led_blinkmuster_btn_copy1, led_blinkmuster_btn_copy2, led_blinkmuster_btn_copy3,
                   led_blinkmuster_btn_copy4};
    // Position k in this array and in OutputBoxes stands for output k + 1. The drawing pairs them
    // by index, and the click and mouse handlers turn a position into an output number, so both
    // lists need the same order.
    Images = {Image_led_Blink1, Image_led_Blink2, Image_led_Blink3, Image_led_Blink4, Image_led_Blink5,
              Image_led_Blink6, Image_led_Blink7, Image_led_Blink8, Image_led_Blink9, Image_led_Blink10};
    OutputBoxes = {led_blinkmuster_cbx_out1, led_blinkmuster_cbx_out2, led_blinkmuster_cbx_out3,
                   led_blinkmuster_cbx_out4, led_blinkmuster_cbx_out5, led_blinkmuster_cbx_out6,
                   led_blinkmuster_cbx_out7, led_blinkmuster_cbx_out8, led_blinkmuster_cbx_out9,
                   led_blinkmuster_cbx_out10};

    UpDown10->setAssociate(led_blinkmuster_edt_stretch);
    // The arrows allow 30000 whatever the coding; the maximum of the coding in force is applied by
    // the stretch handler.
    UpDown10->setRange(MinStretch, 30000);
    UpDown10->setPosition(10);
    UpDown9->setAssociate(led_blinkmuster_edt_Anzahl);
    UpDown9->setRange(MinCount, MaxCount);
    UpDown9->setPosition(10);

    // Wider in our font than the button the page gives it: a pixel smaller.
    led_blinkmuster_btn_uebernehmen->setFont(platform::sansFont(10));
    // The labels size themselves to their captions; the run-time layout
    // lines the parameter and copy rows up behind them.
    for (QLabel *label : {Label38, Label37, Label41})
        label->adjustSize();

    for (platform::Canvas *image : Images)
        image->pen = QPen(Qt::black);
    // Connected last: the stretch handler asks FormMain for the variant, which must not happen
    // while the ranges and positions above are being set.
    connectHandlers();
}

void TFrameBlinkmuster_led::connectHandlers()
{
    connect(led_blinkmuster_edt_Anzahl, &QLineEdit::textChanged, this,
            platform::guarded([this] { led_blinkmuster_edt_AnzahlChange(); }));
    connect(led_blinkmuster_edt_stretch, &QLineEdit::textChanged, this,
            platform::guarded([this] { led_blinkmuster_edt_stretchChange(); }));
    platform::showStoredValueWhenEditingEnds(led_blinkmuster_edt_Anzahl,
                                             [this] { return BlinkTable[selectedBase() + CountEntry]; });
    // The coding is looked up when editing ends, not when connecting, so it fits the variant
    // loaded by then.
    platform::showStoredValueWhenEditingEnds(led_blinkmuster_edt_stretch, [this] {
        return decodeStretch(BlinkTable, selectedBase(), stretchCoding());
    });
    for (QRadioButton *radio : AddressRadios) {
        // Only the radio that becomes checked acts.
        connect(radio, &QRadioButton::toggled, this, platform::guarded([this](bool on) {
                    if (on)
                        led_blinkmuster_rad_axClick();
                }));
    }
    connect(led_blinkmuster_cbx_loop, &QCheckBox::toggled, this,
            platform::guarded([this] { led_blinkmuster_cbx_loopClick(); }));
    // toggled carries only the new state, so the lambda captures the box to tell the ten apart.
    for (QCheckBox *box : OutputBoxes)
        connect(box, &QCheckBox::toggled, this, platform::guarded([this, box] { led_blinkmuster_cbx_outsClick(box); }));
    connect(led_blinkmuster_btn_copy1, &QPushButton::clicked, this,
            platform::guarded([this] { led_blinkmuster_btn_copy1Click(); }));
    connect(led_blinkmuster_btn_copy2, &QPushButton::clicked, this,
            platform::guarded([this] { led_blinkmuster_btn_copy2Click(); }));
    connect(led_blinkmuster_btn_copy3, &QPushButton::clicked, this,
            platform::guarded([this] { led_blinkmuster_btn_copy3Click(); }));
    connect(led_blinkmuster_btn_copy4, &QPushButton::clicked, this,
            platform::guarded([this] { led_blinkmuster_btn_copy4Click(); }));
    connect(led_blinkmuster_btn_uebernehmen, &QPushButton::clicked, this,
            platform::guarded([this] { led_blinkmuster_btn_uebernehmenClick(); }));
    connect(led_blinkmuster_btn_verwerfen, &QPushButton::clicked, this,
            platform::guarded([this] { led_blinkmuster_btn_verwerfenClick(); }));
    for (platform::Canvas *image : Images) {
        connect(image, &platform::Canvas::mousePressed, this,
                platform::guarded([this, image](Qt::MouseButton, int x, int y) {
                    Image_led_BlinkxMouseDown(image, x, y);
                }));
        connect(image, &platform::Canvas::mouseMoved, this,
                platform::guarded([this, image](Qt::MouseButtons, int x, int y) {
                    Image_led_BlinkxMouseMove(image, x, y);
                }));
        connect(image, &platform::Canvas::mouseReleased, this,
                platform::guarded([this, image](Qt::MouseButton, int x, int y) {
                    Image_led_BlinkxMouseUp(image, x, y);
                }));
    }
}

int TFrameBlinkmuster_led::selectedBase() const
{
    for (int a = 0; a < AddressCount; ++a)
        if (AddressRadios[a]->isChecked())
            return blockBase(a + 1);
    // With no radio checked the first block is used.
    return blockBase(1);
}

// Needs FormMain to exist. It is asked anew on each use, so a change of variant takes effect
// without any update here.
ledblink::StretchCoding TFrameBlinkmuster_led::stretchCoding() const { return stretchCodingFor(FormMain->VariantId); }

void TFrameBlinkmuster_led::ReadBlinkTable()
{
    for (int e = 0; e < TableSize; ++e)
        BlinkTable[e] = hexConverter.HexByteToInt(FormMain->get_Hex_ROM(romIndex(e)));
}

void TFrameBlinkmuster_led::WriteBlinkTable()
{
    // Every entry goes back, also those the page never changes. The high
    // bytes of the words stay as the file had them.
    for (int e = 0; e < TableSize; ++e)
        FormMain->set_Hex_ROM(romIndex(e), FormMain->HexByteText[BlinkTable[e] & 0xFF]);
}

// Rereads the image and so drops edits not yet applied. The sizes come before the reload, as
// DrawPatterns takes the step width and the bar heights from them.
void TFrameBlinkmuster_led::SetupPage(int frameWidth)
{
    Busy = true;
    pnl_led_blinkmuster->show();
    // The panel fills the frame; Qt would follow the frame's new size only
    // once the window is shown.
    pnl_led_blinkmuster->setGeometry(rect());
    for (int k = 0; k < 4; ++k)
        blink::whiten(Images[k]);

    ImageHeight = Image_led_Blink1->height();
    ScaleY = blink::scaleY(ImageHeight);
    // Ten pixels stay free at the right: a frame of 800 and an image at x 100 give 690. A frame
    // that is too narrow still gives 1 pixel.
    const int imageWidth = std::max(1, frameWidth - Image_led_Blink1->x() - 10);
    for (platform::Canvas *image : Images)
        image->resize(imageWidth, image->height());

    // Radio row: four equal columns, the Loop box behind the group frame.
    const int column = led_blinkmuster_rad_a1->width() + 10;
    // A radio 80 wide gives columns of 90: the radios start at 10, 100, 190 and 280, the last one
    // ends at 360 and the group frame is 370 wide.
    RadioGroup3->resize(4 * column + 10, RadioGroup3->height());
    for (int a = 0; a < AddressCount; ++a) {
        AddressRadios[a]->move(a * column + 10, AddressRadios[a]->y());
        AddressRadios[a]->resize(led_blinkmuster_rad_a1->width(), AddressRadios[a]->height());
    }
    led_blinkmuster_cbx_loop->move(rightEdge(RadioGroup3) + 10, led_blinkmuster_cbx_loop->y());

    // Parameter row, left to right.
    led_blinkmuster_edt_stretch->setGeometry(rightEdge(Label38) + 5, led_blinkmuster_edt_stretch->y(), 70,
                                             led_blinkmuster_edt_stretch->height());
    // Each control starts from the right edge of one placed just before it, so these moves only
    // work in this order.
    UpDown10->move(rightEdge(led_blinkmuster_edt_stretch), UpDown10->y());
    Label37->move(rightEdge(UpDown10) + 10, Label37->y());
    led_blinkmuster_edt_Anzahl->move(rightEdge(Label37) + 5, led_blinkmuster_edt_Anzahl->y());
    UpDown9->move(rightEdge(led_blinkmuster_edt_Anzahl), UpDown9->y());
    led_blinkmuster_lbl_KurveInfo1->move(rightEdge(UpDown9) + 10, led_blinkmuster_lbl_KurveInfo1->y());
    led_blinkmuster_lbl_KurveInfo2->move(led_blinkmuster_lbl_KurveInfo1->x(), led_blinkmuster_lbl_KurveInfo2->y());

    // Copy row on the level of the discard button.
    const int top = led_blinkmuster_btn_verwerfen->y();
    Label41->move(Label41->x(), top + 3);
    int left = rightEdge(Label41) + 5;
    for (QPushButton *button : CopyButtons) {
        button->move(left, top);
        left = rightEdge(button);
    }

    // With Busy true a count outside its range is clamped in the table, while the stretch stays as
    // read.
    ReloadPage();
    led_blinkmuster_btn_uebernehmen->setEnabled(false);
    Busy = false;
}

void TFrameBlinkmuster_led::UpdatePage()
{
    // Unsaved edits stay, since the table is not read again. The boxes are filled before the
    // drawing because it takes the visibility of the images from them.
    ShowAddressParams();
    DrawPatterns();
}

void TFrameBlinkmuster_led::ReloadPage()
{
    ReadBlinkTable();
    ShowAddressParams();
    DrawPatterns();
}

// Filling the edits and boxes runs their handlers (nested); Busy decides
// which of them act.
void TFrameBlinkmuster_led::ShowAddressParams()
{
    // Outside Busy a changed text runs its handler, which stores the value and calls this method
    // again. The chain ends when a fill finds the texts equal to what is stored.
    const int base = selectedBase();
    for (int a = 0; a < AddressCount; ++a)
        CopyButtons[a]->setEnabled(blockBase(a + 1) != base);

    // An edit the user types in keeps the typed text until editing ends.
    platform::fillText(led_blinkmuster_edt_Anzahl, QString::number(BlinkTable[base + CountEntry]));
    platform::fillText(led_blinkmuster_edt_stretch,
                       QString::number(decodeStretch(BlinkTable, base, stretchCoding())));

    led_blinkmuster_cbx_loop->setChecked(testBit(BlinkTable, base, LoopBit));
    for (int k = 1; k <= OutputCount; ++k)
        OutputBoxes[k - 1]->setChecked(testBit(BlinkTable, base, inUseBit(k)));

    // The texts as the edits now stand, after the nested handlers; while the
    // user types, the values stored.
    const int count = blink::shownNumber(led_blinkmuster_edt_Anzahl, BlinkTable[base + CountEntry]);
    const int stretch =
        blink::shownNumber(led_blinkmuster_edt_stretch, decodeStretch(BlinkTable, base, stretchCoding()));
    led_blinkmuster_lbl_KurveInfo1->setText(QString::fromStdString(rasterText(stretch)));
    led_blinkmuster_lbl_KurveInfo1->adjustSize();
    // The count goes first here, while blink::totalText takes the stretch first; both are ints, so
    // a swap would still compile.
    led_blinkmuster_lbl_KurveInfo2->setText(QString::fromStdString(totalText(count, stretch)));
    led_blinkmuster_lbl_KurveInfo2->adjustSize();
}

void TFrameBlinkmuster_led::DrawPatterns()
{
    for (int k = 0; k < OutputCount; ++k) {
        blink::whiten(Images[k]);
        // Hidden images are drawn all the same.
        Images[k]->setVisible(OutputBoxes[k]->isChecked());
    }

    const int base = selectedBase();
    const int count = BlinkTable[base + CountEntry];
    // 690 pixels and 20 steps give (690 - 10) / 20 = 34 pixels a step. The mouse handler works
    // with the same value, so it has to be renewed whenever the count or the width changes.
    StepWidth = blink::stepWidth(Image_led_Blink1->width(), count);

    // A count copied from a block that was never shown may still lie above
    // 100 until the count handler clamps it: the drawing stays inside the
    // block's steps.
    const int steps = blink::drawnSteps(count, MaxSteps);
    for (int s = 0; s < steps; ++s) {
        const blink::StepSpan span = blink::stepSpan(s, StepWidth);
        // Outputs count from 1 for stepBit, the arrays from 0.
        for (int k = 1; k <= OutputCount; ++k) {
            const int y = blink::barTop(ImageHeight, ScaleY, testBit(BlinkTable, base, stepBit(k, s)));
            platform::Canvas *image = Images[k - 1];
            image->pen = QPen(Qt::black);
            image->brush = QBrush(Qt::red);
            image->rectangle(span.x1, y, span.x2, ImageHeight);
        }
    }
    for (platform::Canvas *image : Images)
        image->update();
}

void TFrameBlinkmuster_led::led_blinkmuster_edt_AnzahlChange()
{
    // Acts also while Busy: a fill stores a clamped count and the step width.
    int value = 0;
    if (!blink::readEntry(led_blinkmuster_edt_Anzahl, MinCount, MaxCount, kCountInvalid, value))
        return;
    BlinkTable[selectedBase() + CountEntry] = value;
    StepWidth = blink::stepWidth(Image_led_Blink1->width(), value);
    DrawPatterns();
    // Renews the total time for the count just stored. During Busy the fill under way does that
    // itself.
    if (!Busy)
        ShowAddressParams();
    led_blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster_led::led_blinkmuster_edt_stretchChange()
{
    // A fill leaves a stretch outside the range as the image holds it.
    if (Busy)
        return;
    const StretchCoding coding = stretchCoding();
    const char *const warning = coding == StretchCoding::Base255 ? kStretchInvalidNew : kStretchInvalidOld;
    int value = 0;
    if (!blink::readEntry(led_blinkmuster_edt_stretch, MinStretch, stretchMax(coding), warning, value))
        return;
    // Stored before the refill below, which reads the stretch back from the table for the edit and
    // the time texts.
    encodeStretch(BlinkTable, selectedBase(), coding, value);
    DrawPatterns();
    ShowAddressParams();
    led_blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster_led::led_blinkmuster_rad_axClick()
{
    if (Busy)
        return;
    // Busy is false on a click, so this fill runs the full handlers: an out-of-range count or
    // stretch of the new address is clamped in the table, and the button may become enabled.
    ShowAddressParams();
    DrawPatterns();
}

void TFrameBlinkmuster_led::led_blinkmuster_cbx_loopClick()
{
    if (Busy)
        return;
    putBit(BlinkTable, selectedBase(), LoopBit, led_blinkmuster_cbx_loop->isChecked());
    led_blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster_led::led_blinkmuster_cbx_outsClick(QObject *Sender)
{
    if (Busy)
        return;
    const auto found = std::find(OutputBoxes.begin(), OutputBoxes.end(), Sender);
    if (found == OutputBoxes.end())
        return;
    const int output = static_cast<int>(found - OutputBoxes.begin()) + 1;
    putBit(BlinkTable, selectedBase(), inUseBit(output), (*found)->isChecked());
    // Needed to show or hide the image of this output, whose visibility follows its box.
    DrawPatterns();
    led_blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster_led::copyFrom(int address)
{
    // The block's last entry is not copied.
    blink::copyBlock(BlinkTable, selectedBase(), blockBase(address), CopiedEntries);
    // Drawn while the boxes still show the old flags; the fill that follows redraws through the
    // box handler for each one that changes.
    DrawPatterns();
    ShowAddressParams();
    led_blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster_led::led_blinkmuster_btn_uebernehmenClick()
{
    // The one place where changes reach FormMain; until then they live only in BlinkTable.
    WriteBlinkTable();
    led_blinkmuster_btn_uebernehmen->setEnabled(false);
}

void TFrameBlinkmuster_led::led_blinkmuster_btn_verwerfenClick()
{
    // The reload runs handlers that enable the button; it ends disabled.
    ReloadPage();
    led_blinkmuster_btn_uebernehmen->setEnabled(false);
}

// One flag serves all ten images. The press itself writes no step, the moves that follow do.
void TFrameBlinkmuster_led::Image_led_BlinkxMouseDown(QObject *, int, int) { MouseDrawing = true; }

void TFrameBlinkmuster_led::Image_led_BlinkxMouseUp(QObject *, int, int) { MouseDrawing = false; }

void TFrameBlinkmuster_led::Image_led_BlinkxMouseMove(QObject *Sender, int X, int Y)
{
    if (!MouseDrawing)
        return;
    const auto found = std::find(Images.begin(), Images.end(), Sender);
    if (found == Images.end())
        return;
    const int output = static_cast<int>(found - Images.begin()) + 1;
    // A step beyond the count is stored but not drawn.
    const int step = blink::stepAt(X, StepWidth, MaxSteps - 1);
    // At 34 pixels a step, X 100 falls in step 2; a drag beyond the side of the image goes on
    // writing the first or last possible step. On an image 64 pixels high a level unit is half a
    // pixel, so the pointer has to be more than 25 pixels above the bottom to switch the step on.
    putBit(BlinkTable, selectedBase(), stepBit(output, step), blink::levelOn(Y, ImageHeight, ScaleY));
    DrawPatterns();
    led_blinkmuster_btn_uebernehmen->setEnabled(true);
}
