// The 10-output blink-pattern page driven through the real window: load,
// what the page shows per variant, edits by mouse, edits and buttons,
// copy, apply, discard, the save's question and the saved file.

#include "support/LedBlinkFixtures.h"
#include "support/MainWindowTest.h"
#include "support/SaveFixtures.h"

#include "pages/Frame_blinkmuster_led.h"
#include "platform/Canvas.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using platform::MsgButton;

namespace
{

// Held as UTF-8 because of the umlauts, so the comparisons go through QString::fromUtf8.
const char *const kApplyQuestion = "Geänderte Werte übernehmen?";

// Drives the page through the window's own load and save. Three states are compared: the page's
// working copy (entry), the loaded image (romByte) and the written file (readWrittenHex). An edit
// changes the first, apply carries it to the second, and save writes the third.
class LedBlinkPage : public MainWindowTest
{
protected:
    TFrameBlinkmuster_led &page() const { return *window->FrameBlinkmuster_led1; }

    // Writes the image to a HEX file in the test's directory and loads it as the program would.
    // The window and the page live on between calls, so a second load also shows what the page
    // carries over, such as the selected address.
    void load(const LedBlinkImage &image, const QString &name = "led.hex")
    {
        const QString file = image.builder().writeTo(path(name));
        window->LoadHexFile(QFile::encodeName(file).toStdString());
        ASSERT_FALSE(page().isHidden());
    }

    // The working copy's entry i of address a.
    int entry(int address, int i) const { return page().BlinkTable[256 * (address - 1) + i]; }
    // The image's low byte of the table word of address a, entry i.
    int romByte(int address, int i) const
    {
        // Hex_ROM is indexed by byte and a table word takes two, low byte first: address 1 starts
        // at 0x600, address 4 at 0xC00. The text is hexadecimal, hence base 16.
        return std::stoi(window->Hex_ROM[0x400 + 0x200 * address + 2 * i], nullptr, 16);
    }

    QString countText() const { return page().led_blinkmuster_edt_Anzahl->text(); }
    QString stretchText() const { return page().led_blinkmuster_edt_stretch->text(); }
    // The apply button serves as the sign of pending edits throughout these tests.
    bool applyEnabled() const { return page().led_blinkmuster_btn_uebernehmen->isEnabled(); }

    // A drag with the left button: down, the moves, up.
    void drag(platform::Canvas *image, const std::vector<QPoint> &moves)
    {
        // The first point is sent twice, as the press and as a move, so a list of one point is a
        // valid drag. The list must not be empty.
        send(image, QEvent::MouseButtonPress, moves.front(), Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &at : moves)
            send(image, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // On release the button is named as the cause but no longer counts as held, which is how
        // Qt reports it.
        send(image, QEvent::MouseButtonRelease, moves.back(), Qt::LeftButton, Qt::NoButton);
    }

    void save(const QString &name)
    {
        // The answer has to be queued before the click, because the dialog is asked for while
        // click() runs. A test that expects the apply question queues that answer before calling
        // save().
        dialogs.answerSave(path(name));
        window->btn_save->click();
    }

private:
    static void send(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // sendEvent delivers synchronously, so the event can live on the stack.
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

QColor red() { return QColor(Qt::red); }
QColor white() { return QColor(Qt::white); }
QColor black() { return QColor(Qt::black); }

} // namespace

TEST_F(LedBlinkPage, ShowsTheSelectedAddressPerVariant)
{
    // The stretch decodes as low + 255 * (high - 1): 165 + 255 * 117 = 30000. One step lasts
    // stretch * 20 ms, here 600 s, and the total is that times the count: 100 * 600 s = 16.6667 h.
    // For 0xDD the high part 7 has no effect; the newer coding would make 1540 of it.
    struct {
        int variant;
        int count, low, high;
        const char *count_, *stretch, *raster, *total;
    } const cases[] = {
        {0x1DD, 10, 10, 1, "10", "10", "Zeit-Raster = 200 ms", "Gesamtzeit = 2.0000 s"},
        {0x1DD, 100, 165, 118, "100", "30000", "Zeit-Raster = 600.0000 s", "Gesamtzeit = 16.6667 h"},
        {0x1DD, 1, 254, 1, "1", "254", "Zeit-Raster = 5.0800 s", "Gesamtzeit = 5.0800 s"},
        {0x1DD, 1, 1, 1, "1", "1", "Zeit-Raster =  20 ms", "Gesamtzeit =  20 ms"},
        // The older firmware reads the low part alone.
        {0xDD, 10, 10, 7, "10", "10", "Zeit-Raster = 200 ms", "Gesamtzeit = 2.0000 s"},
        {0xDD, 50, 200, 0, "50", "200", "Zeit-Raster = 4.0000 s", "Gesamtzeit = 3.3333 min"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stretch);
        // The arguments of block are the address, the count, the stretch's low and high part, then
        // flags A and flags B. Each case gets a file of its own.
        load(LedBlinkImage(c.variant).block(1, c.count, c.low, c.high, 0xF1, 0x15), QString("v%1.hex").arg(n++));
        EXPECT_EQ(countText(), c.count_);
        EXPECT_EQ(stretchText(), c.stretch);
        EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo1->text(), c.raster);
        EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo2->text(), c.total);
        // Filling the controls from the image must not count as an edit.
        EXPECT_FALSE(applyEnabled());
        EXPECT_FALSE(page().Busy);

        // Flags A 0xF1: Loop and outputs 1..4; flags B 0x15: outputs 5, 7, 9.
        EXPECT_TRUE(page().led_blinkmuster_cbx_loop->isChecked());
        // Index 0 is output 1. In flags A the outputs 1 to 4 are bits 4 to 7 and Loop is bit 0; in
        // flags B the outputs 5 to 10 are bits 0 to 5.
        const bool inUse[] = {true, true, true, true, true, false, true, false, true, false};
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(page().outputBoxes()[k]->isChecked(), inUse[k]) << k + 1;
            // An output that is not in use has its image hidden.
            EXPECT_EQ(!page().images()[k]->isHidden(), inUse[k]) << k + 1;
        }
        // Address 1 is selected, and copying it onto itself is ruled out.
        EXPECT_FALSE(page().led_blinkmuster_btn_copy1->isEnabled());
        EXPECT_TRUE(page().led_blinkmuster_btn_copy2->isEnabled());
        EXPECT_TRUE(page().led_blinkmuster_btn_copy4->isEnabled());
    }
}

TEST_F(LedBlinkPage, BlankTablesShowTheClampedCountAndTheRawStretch)
{
    // With all bytes 0xFF the count reads 255 and is cut to 100, while the stretch decodes to 255
    // + 255 * 254 = 65025 and stands above its range. At 20 ms a unit that is 1300.5 s a step.
    load(LedBlinkImage(0x1DD).blankTables());
    EXPECT_EQ(countText(), "100");
    EXPECT_EQ(stretchText(), "65025");
    EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo1->text(), "Zeit-Raster = 1300.5000 s");
    EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 36.1250 h");
    // The clamped count is pending; the stretch waits for its first change.
    EXPECT_TRUE(applyEnabled());
    EXPECT_EQ(entry(1, 101), 100);
    EXPECT_EQ(entry(1, 102), 0xFF);
    EXPECT_EQ(entry(1, 104), 0xFF);
    EXPECT_EQ(window->Hex_ROM[0x800 + 202], "FF");

    // The save asks; the clamped count is what lands in the file.
    dialogs.answerMessage(MsgButton::Yes);
    // Two dialogs follow each other: the apply question, then the file dialog. front() is
    // therefore the question.
    save("blank.hex");
    EXPECT_EQ(dialogs.requests().front().text, QString::fromUtf8(kApplyQuestion));
    const WrittenHex written = readWrittenHex(path("blank.hex"));
    // Written bytes are keyed by byte address, and the tables start at word 0x300, so entry 101 of
    // address 1 is at twice 0x365.
    EXPECT_EQ(written.bytes.at(2 * (0x300 + 101)), 100);
    // The stretch bytes stay blank (the writer may end before them).
    const auto stretchLow = written.bytes.find(2 * (0x300 + 102));
    EXPECT_TRUE(stretchLow == written.bytes.end() || stretchLow->second == 0xFF);
}

TEST_F(LedBlinkPage, FillingLeavesAnOutOfRangeStretchAlone)
{
    // High part 0 decodes below 1: shown as it stands, nothing pending.
    const LedBlinkImage image = LedBlinkImage(0x1DD).block(1, 10, 10, 0, 0xF0, 0x3F);
    load(image);
    // 10 + 255 * (0 - 1) = -245.
    EXPECT_EQ(stretchText(), "-245");
    EXPECT_FALSE(applyEnabled());

    // Saving without an edit asks nothing and writes the tables as loaded.
    save("same.hex");
    // The one request is the file dialog; a second would be the apply question.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const WrittenHex written = readWrittenHex(path("same.hex"));
    // All four tables are compared, 4 * 256 entries, with both bytes of each word.
    for (int e = 0; e < 1024; ++e) {
        ASSERT_EQ(written.bytes.at(2 * (0x300 + e)), image.tableByte(e)) << e;
        ASSERT_EQ(written.bytes.at(2 * (0x300 + e) + 1), 0x34) << e;
    }

    // Its first change clamps it.
    page().led_blinkmuster_edt_stretch->setText("-3");
    EXPECT_EQ(stretchText(), "1");
    EXPECT_EQ(entry(1, 102), 1);
    EXPECT_EQ(entry(1, 104), 1);
    EXPECT_TRUE(applyEnabled());
}

TEST_F(LedBlinkPage, SetupLaysThePageOutForTheDispatchersWidth)
{
    load(LedBlinkImage(0x1DD));
    EXPECT_EQ(page().geometry(), QRect(410, 10, 446, 451));
    EXPECT_EQ(page().ImageHeight, 30);
    EXPECT_FLOAT_EQ(page().ScaleY, 0.234375f);
    for (platform::Canvas *image : page().images())
        EXPECT_EQ(image->width(), 403);
    EXPECT_EQ(page().Image_led_Blink6->height(), 26);
    EXPECT_EQ(page().RadioGroup3->width(), 338);
    EXPECT_EQ(page().led_blinkmuster_rad_a1->x(), 10);
    EXPECT_EQ(page().led_blinkmuster_rad_a2->x(), 92);
    EXPECT_EQ(page().led_blinkmuster_rad_a3->x(), 174);
    EXPECT_EQ(page().led_blinkmuster_rad_a4->x(), 256);
    EXPECT_EQ(page().led_blinkmuster_rad_a4->width(), 72);
    EXPECT_EQ(page().led_blinkmuster_cbx_loop->x(), 355);
    // The parameter row follows its labels, each as wide as its caption in
    // the font it is drawn in; the copy row sits beside the discard button,
    // its buttons edge to edge.
    const auto right = [](const QWidget *w) { return w->x() + w->width(); };
    const auto captionRight = [](const QLabel *label) {
        return label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
    };
    EXPECT_EQ(page().Label38->font().pixelSize(), 11);
    EXPECT_EQ(page().led_blinkmuster_edt_stretch->x(), captionRight(page().Label38) + 5);
    EXPECT_EQ(page().led_blinkmuster_edt_stretch->width(), 70);
    EXPECT_EQ(page().UpDown10->x(), right(page().led_blinkmuster_edt_stretch));
    EXPECT_EQ(page().Label37->x(), right(page().UpDown10) + 10);
    EXPECT_EQ(page().led_blinkmuster_edt_Anzahl->x(), captionRight(page().Label37) + 5);
    EXPECT_EQ(page().UpDown9->x(), right(page().led_blinkmuster_edt_Anzahl));
    EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo1->x(), right(page().UpDown9) + 10);
    EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo2->x(), page().led_blinkmuster_lbl_KurveInfo1->x());
    EXPECT_EQ(page().Label41->y(), 419);
    EXPECT_EQ(page().led_blinkmuster_btn_copy1->geometry(), QRect(captionRight(page().Label41) + 5, 416, 39, 20));
    EXPECT_EQ(page().led_blinkmuster_btn_copy4->x(), page().led_blinkmuster_btn_copy1->x() + 3 * 39);
    EXPECT_LE(right(page().led_blinkmuster_btn_copy4), page().led_blinkmuster_btn_verwerfen->x());
    // Cursor and hints as the users know them.
    EXPECT_EQ(page().Image_led_Blink1->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(page().Image_led_Blink6->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(page().led_blinkmuster_btn_copy1->toolTip().isEmpty());
    EXPECT_EQ(page().led_blinkmuster_btn_copy3->toolTip(), "Kopieren der Kurvenformen von Adresse 3");
    EXPECT_EQ(page().led_blinkmuster_cbx_out10->toolTip(), "Ausgang 10 verwenden (wird sonst nicht beeinflusst)");
}

TEST_F(LedBlinkPage, DrawsEachStepAsARedBarOnItsOutput)
{
    // 100 steps: only step 99 on, for output 1 (byte A) and output 6 (byte B).
    LedBlinkImage image(0x1DD);
    // The filler bytes would light steps of their own, so all 100 steps are cleared in both halves
    // before step 99 is set.
    image.block(1, 100, 10, 1, 0xF0, 0x3F);
    for (int s = 0; s < 100; ++s)
        image.entry(1, s, 0).entry(1, 128 + s, 0);
    image.entry(1, 99, 0x01).entry(1, 128 + 99, 0x02);
    load(image);
    // 393 of the image's 403 pixels are shared among the steps, 3.93 each at a count of 100.
    EXPECT_FLOAT_EQ(page().StepWidth, 3.93f);

    const platform::Canvas *out1 = page().Image_led_Blink1;
    // Step 99 spans x 389..392; the bar from row 6, its outline at row 29.
    EXPECT_EQ(out1->pixel(388, 20), white());
    EXPECT_EQ(out1->pixel(389, 20), black());
    EXPECT_EQ(out1->pixel(390, 20), red());
    EXPECT_EQ(out1->pixel(392, 20), black());
    EXPECT_EQ(out1->pixel(393, 20), white());
    EXPECT_EQ(out1->pixel(390, 5), white());
    EXPECT_EQ(out1->pixel(390, 6), black());
    EXPECT_EQ(out1->pixel(390, 29), black());
    // The 26-pixel image cuts its bar at its lower edge.
    const platform::Canvas *out6 = page().Image_led_Blink6;
    // Row 25 is the last of this image, so the outline at row 29 is never reached and red runs to
    // the edge.
    EXPECT_EQ(out6->pixel(390, 25), red());
    EXPECT_EQ(out6->pixel(390, 5), white());
    // Off steps draw nothing.
    for (const platform::Canvas *other : {page().Image_led_Blink2, page().Image_led_Blink5})
        for (int x = 0; x < 403; x += 7)
            ASSERT_EQ(other->pixel(x, 20), white()) << x;
}

TEST_F(LedBlinkPage, DraggingSetsAndClearsTheStepsUnderTheMouse)
{
    // The upper bits of both bytes are set beforehand to show that a drag changes its output's bit
    // and leaves the others.
    LedBlinkImage image(0x1DD);
    for (int s = 0; s < 100; ++s)
        image.entry(1, s, 0xF0).entry(1, 128 + s, 0xC0);
    load(image);

    // Output 3 (bit 2 of byte A): row 5 sets steps 0 and 1, row 19 clears.
    drag(page().Image_led_Blink3, {{2, 5}, {45, 5}});
    EXPECT_EQ(entry(1, 0), 0xF4);
    EXPECT_EQ(entry(1, 1), 0xF4);
    EXPECT_EQ(entry(1, 2), 0xF0);
    EXPECT_TRUE(applyEnabled());
    EXPECT_EQ(page().Image_led_Blink3->pixel(20, 20), red());
    // The press is already at row 18, so step 1 is cleared and step 0 is not touched.
    drag(page().Image_led_Blink3, {{45, 18}, {45, 19}});
    EXPECT_EQ(entry(1, 1), 0xF0);

    // Output 7, far beyond the right edge: bit 2 of byte B of step 99 only.
    drag(page().Image_led_Blink7, {{300, 0}, {5000, 0}});
    EXPECT_EQ(entry(1, 128 + 99), 0xC4);
    EXPECT_EQ(entry(1, 128 + 7), 0xC4); // x 300 lies in step 7 of 10
    EXPECT_EQ(entry(1, 228), image.tableByte(228));
    // Left of the image: step 0; bits 6 and 7 of byte B stay.
    drag(page().Image_led_Blink10, {{-20, 0}});
    EXPECT_EQ(entry(1, 128), 0xE0);

    // A move without a button down edits nothing.
    const auto before = page().BlinkTable;
    // Called directly, since drag() holds the button down on its moves.
    page().Image_led_BlinkxMouseMove(page().Image_led_Blink1, 10, 0);
    EXPECT_EQ(page().BlinkTable, before);
    // Nothing reaches the image before the apply.
    EXPECT_EQ(romByte(1, 0), 0xF0);
}

TEST_F(LedBlinkPage, CountEditClampsAndWarns)
{
    load(LedBlinkImage(0x1DD));
    struct {
        const char *typed;
        const char *shown;
        int stored;
    } const cases[] = {{"150", "100", 100}, {"0", "1", 1}, {"-5", "1", 1}, {"37", "37", 37}};
    // Out-of-range numbers are replaced in the edit itself, so text, stored count and step width
    // agree after each change.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        page().led_blinkmuster_edt_Anzahl->setText(c.typed);
        EXPECT_EQ(countText(), c.shown);
        EXPECT_EQ(entry(1, 101), c.stored);
        EXPECT_FLOAT_EQ(page().StepWidth, 393.0f / c.stored);
        EXPECT_TRUE(applyEnabled());
    }
    // The last case is still in place: 37 steps of 200 ms.
    EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 7.4000 s");

    // Drops the 37, so the checks below start from the image's count of 10 with nothing pending.
    page().led_blinkmuster_btn_verwerfen->click();
    EXPECT_FALSE(applyEnabled());
    // Deleting the text does nothing; letters give the box and store nothing.
    page().led_blinkmuster_edt_Anzahl->clear();
    EXPECT_FALSE(applyEnabled());
    dialogs.answerMessage(MsgButton::Cancel);
    page().led_blinkmuster_edt_Anzahl->setText("zehn");
    // One request in all: the emptied edit raised none, so a user can delete the number before
    // typing another.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              QString::fromUtf8("Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich 1..100"));
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::Cancel);
    EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(entry(1, 101), 10);
    EXPECT_FALSE(applyEnabled());
}

TEST_F(LedBlinkPage, StretchEditEncodesByVariant)
{
    // Encoding is the inverse of the reading: high = value / 255 + 1, low = the remainder. 255
    // gives low 0, high 2; 30000 gives 165 and 118. The older variant stores the number in the low
    // part, up to 200, and sets the high part to 0.
    struct {
        int variant;
        const char *typed, *shown;
        int low, high;
    } const cases[] = {
        {0x1DD, "30000", "30000", 165, 118}, {0x1DD, "31000", "30000", 165, 118},
        {0x1DD, "255", "255", 0, 2},         {0x1DD, "0", "1", 1, 1},
        {0xDD, "300", "200", 200, 0},        {0xDD, "55", "55", 55, 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // High part 7 in the image: the older coding clears it.
        load(LedBlinkImage(c.variant).block(1, 10, 10, 7, 0xF0, 0x3F), QString("s%1.hex").arg(n++));
        page().led_blinkmuster_edt_stretch->setText(c.typed);
        EXPECT_EQ(stretchText(), c.shown);
        EXPECT_EQ(entry(1, 102), c.low);
        EXPECT_EQ(entry(1, 104), c.high);
        EXPECT_TRUE(applyEnabled());
        // The up-down steps from the edit's number.
        page().UpDown10->stepDown();
        // One less than shown, but not below 1: the case clamped to 1 stays at 1.
        EXPECT_EQ(stretchText(), QString::number(QString(c.shown).toInt() - 1 < 1 ? 1 : QString(c.shown).toInt() - 1));
    }
    struct {
        int variant;
        const char *message;
    } const warnings[] = {{0x1DD, "1..30000"}, {0xDD, "1..200"}};
    for (const auto &w : warnings) {
        load(LedBlinkImage(w.variant), QString("w%1.hex").arg(n++));
        // The fixture keeps recording across loads, so the earlier warning has to go before this
        // one is counted.
        dialogs.clearRecorded();
        dialogs.answerMessage(MsgButton::Cancel);
        page().led_blinkmuster_edt_stretch->setText("x1");
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0],
                  QString::fromUtf8("Ungültige Eingabe.\rZugelassen sind nur Zahlen im Werte-Bereich ") + w.message);
        // Rejected text leaves the stored stretch of 10 alone and makes nothing pending.
        EXPECT_FALSE(applyEnabled());
        EXPECT_EQ(entry(1, 102), 10);
    }
}

TEST_F(LedBlinkPage, UpDownStepsTheCountWithinItsRange)
{
    // Starts at the upper limit, so the step up has to be without effect.
    load(LedBlinkImage(0x1DD).block(1, 100, 10, 1, 0xF0, 0x3F));
    page().UpDown9->stepUp();
    EXPECT_EQ(countText(), "100");
    page().UpDown9->stepDown();
    EXPECT_EQ(countText(), "99");
    EXPECT_EQ(entry(1, 101), 99);
    EXPECT_TRUE(applyEnabled());
}

TEST_F(LedBlinkPage, LoopAndInUseBoxesChangeTheirBitsOnly)
{
    // Flags B has bits 6 and 7 set too, which belong to no output and must survive.
    load(LedBlinkImage(0x1DD).block(1, 10, 10, 1, 0xF0, 0xFF));
    page().led_blinkmuster_cbx_out6->setChecked(false);
    // Output 6 is bit 1 of flags B: 0xFF becomes 0xFD.
    EXPECT_EQ(entry(1, 103), 0xFD);
    EXPECT_TRUE(page().Image_led_Blink6->isHidden());
    EXPECT_TRUE(applyEnabled());
    page().led_blinkmuster_cbx_out2->setChecked(false);
    // Output 2 is bit 5 of flags A: 0xF0 becomes 0xD0. Loop then adds bit 0, which gives 0xD1.
    EXPECT_EQ(entry(1, 100), 0xD0);
    page().led_blinkmuster_cbx_loop->setChecked(true);
    EXPECT_EQ(entry(1, 100), 0xD1);
    // Steps keep their bits.
    EXPECT_EQ(entry(1, 128 + 3), LedBlinkImage::fillerByte(128 + 3));
}

TEST_F(LedBlinkPage, SwitchingAddressesShowsTheirValues)
{
    LedBlinkImage image(0x1DD);
    // Address 2 repeats the values of address 1; address 3 differs in all of them and has Loop set
    // but no output in use.
    image.block(2, 10, 10, 1, 0xF0, 0x3F).block(3, 25, 0, 2, 0x01, 0x00);
    load(image);
    // Same values: nothing pending.
    page().led_blinkmuster_rad_a2->setChecked(true);
    EXPECT_FALSE(applyEnabled());
    // The blocked copy button moves along with the selection.
    EXPECT_FALSE(page().led_blinkmuster_btn_copy2->isEnabled());
    EXPECT_TRUE(page().led_blinkmuster_btn_copy1->isEnabled());

    page().led_blinkmuster_rad_a3->setChecked(true);
    EXPECT_EQ(countText(), "25");
    // Low 0, high 2 decodes to 0 + 255 * 1 = 255. A step then lasts 5.1 s, and 25 of them 127.5 s.
    EXPECT_EQ(stretchText(), "255");
    EXPECT_EQ(page().led_blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 2.1250 min");
    EXPECT_TRUE(page().led_blinkmuster_cbx_loop->isChecked());
    EXPECT_TRUE(page().Image_led_Blink1->isHidden());
    // Showing different values enables apply even though the user typed nothing; address 2 above
    // left it off because its values were the same.
    EXPECT_TRUE(applyEnabled());
    // A later load of the same variant keeps the address and starts afresh.
    load(LedBlinkImage(0x1DD).block(3, 40, 10, 1, 0xF0, 0x3F), "next.hex");
    EXPECT_TRUE(page().led_blinkmuster_rad_a3->isChecked());
    EXPECT_EQ(countText(), "40");
    EXPECT_FALSE(applyEnabled());
}

TEST_F(LedBlinkPage, CopyTakesTheOtherAddressButItsLastEntry)
{
    LedBlinkImage image(0x1DD);
    // Count, stretch and both flag bytes differ from address 1, so the page has to refresh after
    // the copy.
    image.block(4, 33, 20, 1, 0x31, 0x2A);
    load(image);
    page().led_blinkmuster_btn_copy4->click();
    for (int i = 0; i < 255; ++i)
        ASSERT_EQ(entry(1, i), image.tableByte(768 + i)) << i;
    // Entry 255 stays address 1's own; the copy covers entries 0 to 254.
    EXPECT_EQ(entry(1, 255), image.tableByte(255));
    EXPECT_EQ(countText(), "33");
    EXPECT_EQ(stretchText(), "20");
    // Flags A 0x31: Loop, outputs 1 and 2 in use.
    EXPECT_TRUE(page().Image_led_Blink3->isHidden());
    EXPECT_FALSE(page().Image_led_Blink2->isHidden());
    EXPECT_TRUE(applyEnabled());
    // The copy changes the working table; the image still has the old count of 10.
    EXPECT_EQ(romByte(1, 101), 10);
}

TEST_F(LedBlinkPage, CopyingANeverShownBlankCountStaysInsideTheTable)
{
    // Address 4 blank (count 0xFF) is copied onto address 2: the drawing
    // right after the copy must not read past the table.
    LedBlinkImage image(0x1DD);
    for (int i = 0; i < 256; ++i)
        image.entry(4, i, 0xFF);
    load(image);
    // Selecting address 2 leaves address 4 undisplayed, so its count has not been cut to 100 when
    // it is copied.
    page().led_blinkmuster_rad_a2->setChecked(true);
    page().led_blinkmuster_btn_copy4->click();
    // Unclamped, 255 steps from entry 0 would run through the flags and the second half of the
    // table.
    EXPECT_EQ(entry(2, 101), 100);
    EXPECT_EQ(countText(), "100");
    // A load shows 65025 as it stands; here the new text arrives as a change and is clamped and
    // stored, as 165 and 118.
    EXPECT_EQ(stretchText(), "30000"); // the stretch handler clamps 65025
    EXPECT_EQ(entry(2, 102), 165);
    EXPECT_EQ(entry(2, 104), 118);
    // The clamping applies to the target, not to the source.
    EXPECT_EQ(entry(4, 101), 0xFF);
}

TEST_F(LedBlinkPage, ApplyWritesTheLowBytesAndTheSavedFileHoldsThem)
{
    const LedBlinkImage image(0x1DD);
    load(image);
    // Edits at two addresses, then a single apply: switching addresses must keep the first edit,
    // and apply must write more than the selected table.
    page().led_blinkmuster_edt_Anzahl->setText("42");
    page().led_blinkmuster_rad_a4->setChecked(true);
    page().led_blinkmuster_edt_stretch->setText("1000");
    page().led_blinkmuster_btn_uebernehmen->click();
    EXPECT_FALSE(applyEnabled());
    // 42 in hexadecimal, at address 1.
    EXPECT_EQ(window->Hex_ROM[0x600 + 2 * 101], "2A");
    EXPECT_EQ(window->Hex_ROM[0xC00 + 2 * 102], "EB"); // 1000 = 3 * 255 + 235
    EXPECT_EQ(window->Hex_ROM[0xC00 + 2 * 104], "04");

    save("applied.hex");
    EXPECT_EQ(dialogs.requests().size(), 1u); // nothing pending: no question
    const WrittenHex written = readWrittenHex(path("applied.hex"));
    ASSERT_TRUE(written.wellFormed);
    for (int e = 0; e < 1024; ++e) {
        // Three bytes may differ from the loaded image: the count of address 1 and both stretch
        // parts of address 4.
        int expected = image.tableByte(e);
        if (e == 101)
            expected = 42;
        else if (e == 768 + 102)
            expected = 235;
        else if (e == 768 + 104)
            expected = 4;
        ASSERT_EQ(written.bytes.at(2 * (0x300 + e)), expected) << e;
        ASSERT_EQ(written.bytes.at(2 * (0x300 + e) + 1), 0x34) << e; // high bytes as loaded
    }

    // Loaded again, the page shows what was applied.
    window->LoadHexFile(QFile::encodeName(path("applied.hex")).toStdString());
    // Address 4 is still selected after the load, so address 1 needs a click before its count can
    // be seen.
    EXPECT_TRUE(page().led_blinkmuster_rad_a4->isChecked());
    EXPECT_EQ(stretchText(), "1000");
    page().led_blinkmuster_rad_a1->setChecked(true);
    EXPECT_EQ(countText(), "42");
}

TEST_F(LedBlinkPage, DiscardReadsTheImageAgain)
{
    const LedBlinkImage image(0xDD);
    load(image);
    // Three kinds of edit, by text, by mouse and by copy, are piled up so that one discard has to
    // undo them all.
    page().led_blinkmuster_edt_Anzahl->setText("77");
    drag(page().Image_led_Blink9, {{10, 0}});
    page().led_blinkmuster_btn_copy3->click();
    page().led_blinkmuster_btn_verwerfen->click();
    EXPECT_FALSE(applyEnabled());
    // Compares all four tables, not just the one on view.
    for (int e = 0; e < 1024; ++e)
        ASSERT_EQ(page().BlinkTable[e], image.tableByte(e)) << e;
    EXPECT_EQ(countText(), "10");
}

TEST_F(LedBlinkPage, SaveAsksAboutPendingEdits)
{
    const LedBlinkImage image(0x1DD);
    load(image);
    // 5 is within range and differs from the image's 10, so an edit is pending when save is
    // clicked.
    page().led_blinkmuster_edt_Anzahl->setText("5");

    // No: nothing written, the edit stays pending.
    dialogs.answerMessage(MsgButton::No);
    window->btn_save->click();
    // A single request means the file dialog never came up: No ends the save.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, QString::fromUtf8(kApplyQuestion));
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(applyEnabled());
    // The image keeps its 10.
    EXPECT_EQ(window->Hex_ROM[0x600 + 2 * 101], "0A");

    // Yes: applied, then saved.
    dialogs.answerMessage(MsgButton::Yes);
    save("yes.hex");
    EXPECT_FALSE(applyEnabled());
    // Yes applies before the file is written, so the new count is already in it.
    EXPECT_EQ(readWrittenHex(path("yes.hex")).bytes.at(2 * (0x300 + 101)), 5);
}

TEST_F(LedBlinkPage, EditsForOneFileNeverReachTheNext)
{
    load(LedBlinkImage(0x1DD));
    // Left pending on purpose when the next file is loaded.
    page().led_blinkmuster_edt_Anzahl->setText("5");
    // A variant without a page: no question, its own bytes saved.
    const QString plain = accessoryFirmware(0x5, AddressFormat::Motorola).writeTo(path("plain.hex"));
    window->LoadHexFile(QFile::encodeName(plain).toStdString());
    EXPECT_TRUE(page().isHidden());
    save("plain-out.hex");
    // The file dialog is the sole request, so the load raised no question either, and the hidden
    // page's edit does not hold up the save.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, DialogRequest::Kind::Save);
    // The count's place is absent from the new file; an apply of the old edit would have put a 5
    // there.
    EXPECT_EQ(readWrittenHex(path("plain-out.hex")).bytes.count(2 * (0x300 + 101)), 0u);
}
