/*
 * Edits the blink patterns of four outputs at four addresses in BlinkTable, a working copy of 256
 * program bytes. ReadBlinkTable fills the copy from FormMain, ShowAddressParams puts the block of
 * the selected address into the controls, and DrawPatterns paints it. A changed control or a mouse
 * drag writes into that block and enables the apply button, whose handler writes the table back.
 * Filling a control runs its handler too, so Busy, true during setup, holds back the box and radio
 * handlers and keeps the edit handlers from starting another fill.
 */
#include "pages/Frame_blinkmuster.h"

#include "app/Reader.h"
#include "core/HexConverter.h"
#include "pages/BlinkControls.h"
#include "pages/BlinkDrawing.h"
#include "pages/BlinkTable.h"
#include "pages/BlinkText.h"
#include "platform/Canvas.h"
#include "platform/EditTyping.h"
#include "platform/Guard.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace
{

namespace four = blink::four;

// The ranges named in the two warnings repeat the limits in blink::four by hand, so a change of
// those constants has to be made here too.
const char *const kCountWarning = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..50";
const char *const kStretchWarning = "Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..200";

} // namespace

TFrameBlinkmuster::TFrameBlinkmuster(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    for (QLabel *label : {Label6, Label7, Label8, Label9, Label10, Label11, Label12})
        label->adjustSize();

    UpDown4->setAssociate(blinkmuster_edt_stretch);
    UpDown4->setRange(four::MinStretch, four::MaxStretch);
    UpDown4->setPosition(10);
    UpDown3->setAssociate(blinkmuster_edt_Anzahl);
    UpDown3->setRange(four::MinCount, four::MaxCount);
    UpDown3->setPosition(10);

    using platform::guarded;
    // textChanged also fires when the program sets the text, which textEdited would not do; the
    // clamping of a count during a fill depends on that.
    connect(blinkmuster_edt_Anzahl, &QLineEdit::textChanged, this, guarded([this] { blinkmuster_edt_AnzahlChange(); }));
    connect(blinkmuster_edt_stretch, &QLineEdit::textChanged, this,
            guarded([this] { blinkmuster_edt_stretchChange(); }));
    platform::showStoredValueWhenEditingEnds(blinkmuster_edt_Anzahl,
                                             [this] { return BlinkTable[SelectedBlock() + four::CountEntry]; });
    platform::showStoredValueWhenEditingEnds(blinkmuster_edt_stretch,
                                             [this] { return BlinkTable[SelectedBlock() + four::StretchEntry]; });
    // toggled comes from the radio that goes off as well as from the one that goes on; without the
    // test one change of address would fill the page twice.
    for (QRadioButton *radio : {blinkmuster_rad_a1, blinkmuster_rad_a2, blinkmuster_rad_a3, blinkmuster_rad_a4})
        connect(radio, &QRadioButton::toggled, this, guarded([this](bool on) {
                    if (on)
                        blinkmuster_rad_axClick();
                }));
    connect(blinkmuster_cbx_loop, &QCheckBox::toggled, this, guarded([this] { blinkmuster_cbx_loopClick(); }));
    const auto boxes = outputBoxes();
    for (int k = 0; k < 4; ++k)
        connect(boxes[k], &QCheckBox::toggled, this, guarded([this, k] { OutputClick(k + 1); }));
    const auto copies = copyButtons();
    for (int n = 0; n < 4; ++n)
        connect(copies[n], &QPushButton::clicked, this, guarded([this, n] { CopyFrom(n + 1); }));
    connect(blinkmuster_btn_uebernehmen, &QPushButton::clicked, this,
            guarded([this] { blinkmuster_btn_uebernehmenClick(); }));
    connect(blinkmuster_btn_verwerfen, &QPushButton::clicked, this,
            guarded([this] { blinkmuster_btn_verwerfenClick(); }));
    for (platform::Canvas *image : images()) {
        connect(image, &platform::Canvas::mousePressed, this,
                guarded([this, image](Qt::MouseButton, int x, int y) { Image_BlinkxMouseDown(image, x, y); }));
        connect(image, &platform::Canvas::mouseMoved, this,
                guarded([this, image](Qt::MouseButtons, int x, int y) { Image_BlinkxMouseMove(image, x, y); }));
        connect(image, &platform::Canvas::mouseReleased, this,
                guarded([this, image](Qt::MouseButton, int x, int y) { Image_BlinkxMouseUp(image, x, y); }));
    }

    // Before any load the image texts are empty and read as 0; nothing of
    // this is shown, the dispatcher sets the page up again first.
    SetupPage(10);
    // The edits go back to their designed start. Left at "0", a first image
    // with count or stretch 0 would set an unchanged text, run no handler
    // and be shown unclamped.
    Busy = true;
    blinkmuster_edt_Anzahl->setText("10");
    blinkmuster_edt_stretch->setText("10");
    // Both edit handlers act in spite of Busy: they store 10 in the table and enable the button,
    // so it is disabled after them.
    blinkmuster_btn_uebernehmen->setEnabled(false);
    Busy = false;
}

std::array<platform::Canvas *, 4> TFrameBlinkmuster::images() const
{
    return {Image_Blink1, Image_Blink2, Image_Blink3, Image_Blink4};
}

std::array<QCheckBox *, 4> TFrameBlinkmuster::outputBoxes() const
{
    return {blinkmuster_cbx_out1, blinkmuster_cbx_out2, blinkmuster_cbx_out3, blinkmuster_cbx_out4};
}

std::array<QPushButton *, 4> TFrameBlinkmuster::copyButtons() const
{
    return {blinkmuster_btn_copy1, blinkmuster_btn_copy2, blinkmuster_btn_copy3, blinkmuster_btn_copy4};
}

// Address 4 is the fallthrough, so 192 also comes back when no radio is checked.
int TFrameBlinkmuster::SelectedBlock() const
{
    if (blinkmuster_rad_a1->isChecked())
        return four::blockBase(1);
    if (blinkmuster_rad_a2->isChecked())
        return four::blockBase(2);
    if (blinkmuster_rad_a3->isChecked())
        return four::blockBase(3);
    return four::blockBase(4);
}

// Starts again from the program image, so edits not yet applied are lost. Height, scale and image
// widths are set before ReloadPage because the drawing works out its bars from them.
void TFrameBlinkmuster::SetupPage(int frameWidth)
{
    Busy = true;
    pnl_blinkmuster->show();
    for (platform::Canvas *image : images())
        blink::whiten(image);
    ImageHeight = Image_Blink1->height();
    ScaleY = blink::scaleY(ImageHeight);
    // The width given before any load is too small for the images: none.
    const int width = std::max(0, frameWidth - Image_Blink1->x() - 10);
    for (platform::Canvas *image : images())
        image->resize(width, image->height());
    ReloadPage();
    blinkmuster_btn_uebernehmen->setEnabled(false);
    DrawPatterns();
    Busy = false;
}

// Shows the working copy again without reading the image, so unsaved edits stay; ReloadPage is the
// one that drops them.
void TFrameBlinkmuster::UpdatePage()
{
    // Runs with Busy false: the edits it fills run their handlers.
    ShowAddressParams();
    DrawPatterns();
}

void TFrameBlinkmuster::ReloadPage()
{
    ReadBlinkTable();
    ShowAddressParams();
    DrawPatterns();
}

void TFrameBlinkmuster::ReadBlinkTable()
{
    // Without a main form the table keeps its contents, which are all zero during construction.
    if (!FormMain)
        return;
    // Entry 0 is byte 1536 and entry 255 is byte 2046, in steps of two, so the high bytes of the
    // words are left out.
    for (int i = 0; i < four::Entries; ++i)
        BlinkTable[i] = hexConverter.HexByteToInt(FormMain->get_Hex_ROM(four::romIndex(i)));
}

void TFrameBlinkmuster::WriteBlinkTable()
{
    // All 256 entries, so those the page never edits go back as read.
    for (int i = 0; i < four::Entries; ++i)
        FormMain->set_Hex_ROM(four::romIndex(i), FormMain->HexByteText[BlinkTable[i] & 0xFF]);
}

// Outside Busy the fill is nested: a stored count of 200 sets the text 200, whose handler stores
// 50 and calls this method again; that sets the text 50, and the next fill finds it unchanged,
// which ends the chain.
void TFrameBlinkmuster::ShowAddressParams()
{
    const int base = SelectedBlock();
    const auto copies = copyButtons();
    for (int n = 0; n < 4; ++n)
        copies[n]->setEnabled(four::blockBase(n + 1) != base);

    // Each set runs the edit's or box's handler when the value changes; an
    // edit the user types in keeps the typed text until editing ends.
    platform::fillText(blinkmuster_edt_Anzahl, QString::number(BlinkTable[base + four::CountEntry]));
    platform::fillText(blinkmuster_edt_stretch, QString::number(BlinkTable[base + four::StretchEntry]));
    const int flags = BlinkTable[base + four::FlagsEntry];
    // Outside Busy a box that changes puts the very bit it was given back into the same entry, so
    // the flags come out of the fill as they went in.
    blinkmuster_cbx_loop->setChecked(blink::bitSet(flags, four::LoopBit));
    const auto boxes = outputBoxes();
    for (int k = 0; k < 4; ++k)
        boxes[k]->setChecked(blink::bitSet(flags, four::inUseBit(k + 1)));

    // The texts as they now stand: while Busy they may still hold an
    // unclamped value. While the user types, the values stored.
    const int count = blink::shownNumber(blinkmuster_edt_Anzahl, BlinkTable[base + four::CountEntry]);
    const int stretch = blink::shownNumber(blinkmuster_edt_stretch, BlinkTable[base + four::StretchEntry]);
    // Stretch 10 and count 10 give a raster of 10 * 20 ms, shown as 0.20, and a total of 10 * 20 *
    // 10 = 2000 ms.
    blinkmuster_lbl_KurveInfo1->setText(QString::fromStdString(blink::rasterText(stretch)));
    blinkmuster_lbl_KurveInfo1->adjustSize();
    blinkmuster_lbl_KurveInfo2->setText(QString::fromStdString(blink::totalText(stretch, count)));
    blinkmuster_lbl_KurveInfo2->adjustSize();
}

// Takes the steps from the table but the visibility of each image from its output box, so the
// boxes have to match the selected block by the time of the last redraw.
void TFrameBlinkmuster::DrawPatterns()
{
    const auto canvases = images();
    const auto boxes = outputBoxes();
    for (int k = 0; k < 4; ++k) {
        blink::whiten(canvases[k]);
        // A hidden image is drawn all the same.
        canvases[k]->setVisible(boxes[k]->isChecked());
    }
    const int base = SelectedBlock();
    const int count = BlinkTable[base + four::CountEntry];
    // Kept in a field because the mouse handler needs it to find the step. An image 510 pixels
    // wide with 10 steps gives (510 - 10) / 10 = 50 pixels each.
    StepWidth = blink::stepWidth(Image_Blink1->width(), count);
    // A count byte can be as high as 255. In block 192 step 254 would be entry 446, far past the
    // end of the table.
    const int steps = blink::drawnSteps(count, four::MaxSteps);
    for (int s = 0; s < steps; ++s) {
        const blink::StepSpan span = blink::stepSpan(s, StepWidth);
        for (int k = 0; k < 4; ++k) {
            const bool on = blink::bitSet(BlinkTable[base + s], four::stepBit(k + 1));
            const int y = blink::barTop(ImageHeight, ScaleY, on);
            platform::Canvas *canvas = canvases[k];
            canvas->pen = QPen(Qt::black);
            canvas->brush = QBrush(Qt::red);
            canvas->rectangle(span.x1, y, span.x2, 100 - y);
        }
    }
    for (platform::Canvas *canvas : canvases)
        canvas->update();
}

// Stores, redraws and enables the apply button also while Busy: during a
// fill this stores a clamped count and sets StepWidth.
void TFrameBlinkmuster::blinkmuster_edt_AnzahlChange()
{
    int value = 0;
    if (!blink::readEntry(blinkmuster_edt_Anzahl, four::MinCount, four::MaxCount, kCountWarning, value))
        return;
    BlinkTable[SelectedBlock() + four::CountEntry] = value;
    StepWidth = blink::stepWidth(Image_Blink1->width(), value);
    DrawPatterns();
    // During Busy a fill is already under way and sets the remaining controls itself, so none is
    // started here.
    if (!Busy)
        ShowAddressParams(); // shows the clamped value
    blinkmuster_btn_uebernehmen->setEnabled(true);
}

// Acts during a fill as well, so a stretch byte 0 from the image becomes 1 in the working copy
// once the edit's text changes to it.
void TFrameBlinkmuster::blinkmuster_edt_stretchChange()
{
    int value = 0;
    if (!blink::readEntry(blinkmuster_edt_stretch, four::MinStretch, four::MaxStretch, kStretchWarning, value))
        return;
    BlinkTable[SelectedBlock() + four::StretchEntry] = value;
    DrawPatterns();
    if (!Busy)
        ShowAddressParams();
    blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster::blinkmuster_rad_axClick()
{
    if (Busy)
        return;
    // Not Busy: the handlers of every control whose value changes run.
    ShowAddressParams();
    // Drawn after the fill, because the output boxes must already show the new address.
    DrawPatterns();
}

void TFrameBlinkmuster::blinkmuster_cbx_loopClick()
{
    if (Busy)
        return;
    int &flags = BlinkTable[SelectedBlock() + four::FlagsEntry];
    // Loop is bit 0 and the outputs are bits 4..7; bits 1..3 belong to no control here and are
    // kept. Clearing loop in 0x11 leaves 0x10.
    flags = blink::withBit(flags, four::LoopBit, blinkmuster_cbx_loop->isChecked());
    blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster::OutputClick(int output)
{
    if (Busy)
        return;
    int &flags = BlinkTable[SelectedBlock() + four::FlagsEntry];
    flags = blink::withBit(flags, four::inUseBit(output), outputBoxes()[output - 1]->isChecked());
    DrawPatterns();
    blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster::CopyFrom(int address)
{
    blink::copyBlock(BlinkTable, SelectedBlock(), four::blockBase(address), four::BlockSize);
    // The boxes still show the old flags here. ShowAddressParams then sets them, and each box that
    // changes redraws through OutputClick, so the visible images end up matching the copied flags.
    DrawPatterns();
    ShowAddressParams();
    blinkmuster_btn_uebernehmen->setEnabled(true);
}

void TFrameBlinkmuster::blinkmuster_btn_uebernehmenClick()
{
    WriteBlinkTable();
    blinkmuster_btn_uebernehmen->setEnabled(false);
}

void TFrameBlinkmuster::blinkmuster_btn_verwerfenClick()
{
    // The reload may run handlers that enable the button; it ends disabled.
    ReloadPage();
    blinkmuster_btn_uebernehmen->setEnabled(false);
}

// A press alone changes no step; it only lets the moves that follow write.
void TFrameBlinkmuster::Image_BlinkxMouseDown(QObject *, int, int) { MouseDrawing = true; }

void TFrameBlinkmuster::Image_BlinkxMouseUp(QObject *, int, int) { MouseDrawing = false; }

void TFrameBlinkmuster::Image_BlinkxMouseMove(QObject *Sender, int X, int Y)
{
    if (!MouseDrawing)
        return;
    const auto canvases = images();
    const auto found = std::find(canvases.begin(), canvases.end(), Sender);
    if (found == canvases.end())
        return;
    // The second image is output 2 and so bit 1 of the step entry. At 50 pixels a step, column 125
    // is step 2. The step is limited to 0..49, so a drag past the edge never reaches the count in
    // entry 53.
    const int output = static_cast<int>(found - canvases.begin()) + 1;
    // A step beyond the count is stored but not drawn.
    const int step = blink::stepAt(X, StepWidth, four::MaxSteps - 1);
    int &entry = BlinkTable[SelectedBlock() + step];
    entry = blink::withBit(entry, four::stepBit(output), blink::levelOn(Y, ImageHeight, ScaleY));
    DrawPatterns();
    blinkmuster_btn_uebernehmen->setEnabled(true);
}
