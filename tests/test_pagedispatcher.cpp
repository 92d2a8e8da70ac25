// The page dispatcher: which frame a page number shows, where it stands, how
// the window is sized around it, and the state the filling calls leave.

#include "support/MainWindowTest.h"
#include "support/SaveFixtures.h"

#include "pages/Frame_blinkmuster.h"
#include "pages/Frame_blinkmuster_led.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_morv_adr.h"
#include "pages/Frame_register.h"
#include "pages/Frame_zusatz.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include <vector>

namespace
{

class PageDispatcher : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the fills below already write through window.
        MainWindowTest::SetUp();
        // The image as a load leaves it: blank, nothing recognised.
        window->Hex_EE.fill("FF");
        // Two text bytes make one program word, low byte at the even index, so FF and 3F give
        // 0x3FFF, a 14-bit word with all bits set as in erased flash.
        for (int i = 0; i < TFormMain::RomSize; ++i)
            window->Hex_ROM[i] = i % 2 == 0 ? "FF" : "3F";
    }

    // The order is fixed by PageCase::frameIndex. FrameMorvAdr1 at index 4 has no row of its own
    // in the table, because it appears together with FrameMorv1 at index 3.
    std::vector<QWidget *> frames() const
    {
        return {window->FrameZusatz1, window->FrameBlinkmuster1, window->FrameBlinkmuster_led1,
                window->FrameMorv1,   window->FrameMorvAdr1,     window->FrameRegister1};
    }

    // The window as SizeWindow lays it out around a page: the outer size
    // less the frame (8 for the borders, 30 for title bar and borders).
    void expectWindowAround(int pageLeft, int pageWidth, int pageHeight) const
    {
        const int width = pageLeft + pageWidth + 10 - 8;
        const int height = 19 + pageHeight + 80 + 50 - 30;
        EXPECT_EQ(window->size(), QSize(width, height));
        EXPECT_EQ(window->minimumSize(), QSize(width, height));
        EXPECT_EQ(window->GroupBoxButtons->x(), pageLeft);
        EXPECT_EQ(window->GroupBoxButtons->y(), pageHeight + 15);
    }
};

struct PageCase {
    unsigned page;
    int frameIndex; // into frames()
    QRect geometry;
    // Left edge from which the window is sized and the buttons are placed, not the frame's own x:
    // page 4 has its frame at 410 but counts from 650, page 6 has its frame at 5 but counts from
    // 410.
    int pageLeft;
    // Belongs to pageLeft, not to the frame's width. On page 6 the frame ends at 5 + 940 = 945,
    // and so does 410 + 535; on page 4 both sums give 956.
    int pageWidth;
    int pageHeight;
    // The logo box stands at 5 except on page 4, where the address frame takes the left part and
    // the box moves to 410.
    int logoLeft;
};

} // namespace

// All five pages run through one window, so each step also has to hide what the step before
// showed. Number 5 is left out because it has no page.
TEST_F(PageDispatcher, EachPagePlacesItsFrameAndSizesTheWindow)
{
    // Page 1 first: its first showing is the narrower one.
    const PageCase cases[] = {
        {1, 0, QRect(410, 10, 315, 485), 410, 315, 485, 5},
        {2, 1, QRect(410, 10, 434, 408), 410, 434, 408, 5},
        {3, 2, QRect(410, 10, 446, 451), 410, 446, 451, 5},
        {4, 3, QRect(410, 10, 546, 560), 650, 306, 560, 410},
        {6, 5, QRect(5, 8, 940, 555), 410, 535, 555, 5},
    };
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.page);
        window->VariantId = 0x4400; // only the CV list reads it
        window->ShowPage(c.page);

        const std::vector<QWidget *> all = frames();
        for (int i = 0; i < static_cast<int>(all.size()); ++i) {
            // Page 4 shows two frames, so the address frame is expected there too, although
            // frameIndex names FrameMorv1.
            const bool shown = i == c.frameIndex || (c.page == 4 && all[i] == window->FrameMorvAdr1);
            // isHidden asks for the frame's own state; isVisible would also depend on whether the
            // window is on screen.
            EXPECT_EQ(!all[i]->isHidden(), shown) << all[i]->objectName().toStdString();
        }
        EXPECT_EQ(all[c.frameIndex]->geometry(), c.geometry);
        expectWindowAround(c.pageLeft, c.pageWidth, c.pageHeight);
        EXPECT_EQ(window->GroupBoxImage->x(), c.logoLeft);
    }
}

TEST_F(PageDispatcher, ServoPagesStandBesideAndOverTheAddressRows)
{
    window->ShowPage(4);
    // The address page over the lower part of the rows' box.
    EXPECT_EQ(window->FrameMorvAdr1->geometry(), QRect(6, 120, 398, 530));
    // The logo box between 410 and 645, the buttons from 650.
    EXPECT_EQ(window->GroupBoxImage->x(), 410);
    EXPECT_EQ(window->GroupBoxImage->width(), 235);
    EXPECT_EQ(window->GroupBoxButtons->x(), 650);
    EXPECT_EQ(window->width(), 958); // 966 outside
}

TEST_F(PageDispatcher, CvListCoversTheAddressAreaInAWindow955Wide)
{
    window->VariantId = 0x4400;
    window->ShowPage(6);
    EXPECT_EQ(window->width(), 947); // 955 outside
    EXPECT_EQ(window->FrameRegister1->geometry(), QRect(5, 8, 940, 555));
}

TEST_F(PageDispatcher, ExtrasPageIsFiveWiderFromItsSecondShowing)
{
    EXPECT_EQ(window->FrameZusatz1->group_mode->x(), 5);
    window->ShowPage(1);
    EXPECT_EQ(window->FrameZusatz1->width(), 315);
    EXPECT_EQ(window->width(), 727); // 735 outside
    EXPECT_EQ(window->FrameZusatz1->group_mode->x(), 10);

    window->ShowPage(1);
    EXPECT_EQ(window->FrameZusatz1->width(), 320);
    expectWindowAround(410, 320, 485);
}

// No page is shown here, so captions and button states are those the window starts with.
TEST_F(PageDispatcher, ApplyAndDiscardButtonsCarryTheirCaptions)
{
    EXPECT_EQ(window->FrameBlinkmuster1->blinkmuster_btn_uebernehmen->text(),
              QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(window->FrameBlinkmuster1->blinkmuster_btn_verwerfen->text(), "Verwerfen");
    EXPECT_EQ(window->FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen->text(),
              QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(window->FrameBlinkmuster_led1->led_blinkmuster_btn_verwerfen->text(), "Verwerfen");
    EXPECT_EQ(window->FrameMorv1->servo_btn_uebernehmen->text(), QString::fromUtf8("übernehmen"));
    EXPECT_EQ(window->FrameMorv1->servo_btn_uebernehmen->toolTip(), QString::fromUtf8("Daten übernehmen"));
    EXPECT_EQ(window->FrameMorv1->servo_btn_verwerfen->text(), "verwerfen");
    EXPECT_EQ(window->FrameMorv1->servo_btn_verwerfen->toolTip(), "Daten verwerfen");
    // Disabled from the start: nothing is pending before a page is edited.
    EXPECT_FALSE(window->FrameBlinkmuster1->blinkmuster_btn_uebernehmen->isEnabled());
    EXPECT_FALSE(window->FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen->isEnabled());
    EXPECT_FALSE(window->FrameMorv1->servo_btn_uebernehmen->isEnabled());
}

TEST_F(PageDispatcher, ShowingAPageAgainStartsItWithoutPendingChanges)
{
    struct {
        unsigned page;
        QPushButton *apply;
    } const cases[] = {
        {2, window->FrameBlinkmuster1->blinkmuster_btn_uebernehmen},
        {3, window->FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen},
        {4, window->FrameMorv1->servo_btn_uebernehmen},
    };
    // The blink pages' first address with count and stretch in range: a
    // blank image's 0xFF is clamped on showing and left pending, as it should.
    for (int entry : {53, 54, 101, 102})
        window->Hex_ROM[0x600 + 2 * entry] = "0A";
    // Entry 104 lands at 0x600 + 208 = 0x6D0, the low byte of word 0x368. The high bytes keep the
    // 3F from SetUp.
    window->Hex_ROM[0x600 + 2 * 104] = "01";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // The buttons start disabled, so without this line the check below would pass even if
        // ShowPage left them alone.
        c.apply->setEnabled(true); // an edit left unapplied
        window->ShowPage(c.page);
        EXPECT_FALSE(c.apply->isEnabled());
    }
}

// Busy is read on all six frames, hidden ones included, so a flag left set is reported at the page
// number that left it.
TEST_F(PageDispatcher, EveryPageEndsNotBusy)
{
    window->VariantId = 0x4400;
    for (unsigned page : {1u, 2u, 3u, 4u, 6u}) {
        window->ShowPage(page);
        EXPECT_FALSE(window->FrameZusatz1->Busy) << page;
        EXPECT_FALSE(window->FrameBlinkmuster1->Busy) << page;
        EXPECT_FALSE(window->FrameBlinkmuster_led1->Busy) << page;
        EXPECT_FALSE(window->FrameMorv1->Busy) << page;
        EXPECT_FALSE(window->FrameMorvAdr1->Busy) << page;
        EXPECT_FALSE(window->FrameRegister1->Busy) << page;
    }
}

// Goes from one frame to two and back to one, so leaving page 4 has to hide both servo frames.
TEST_F(PageDispatcher, AnotherPageHidesThePreviousOne)
{
    window->ShowPage(2);
    window->ShowPage(4);
    EXPECT_TRUE(window->FrameBlinkmuster1->isHidden());
    EXPECT_FALSE(window->FrameMorv1->isHidden());
    window->ShowPage(3);
    EXPECT_TRUE(window->FrameMorv1->isHidden());
    EXPECT_TRUE(window->FrameMorvAdr1->isHidden());
    EXPECT_FALSE(window->FrameBlinkmuster_led1->isHidden());
}

// ShowPage(2) runs anew in each round, which leaves a frame to hide and a width of 854 instead of
// the standard 720. The bare call keeps that size; going back to the standard layout is left to
// the load.
TEST_F(PageDispatcher, NumbersWithoutPageHideThePagesAndKeepTheLayout)
{
    for (unsigned page : {0u, 5u, 7u, 100u}) {
        SCOPED_TRACE(page);
        window->ShowPage(2);
        const QSize size = window->size();
        window->ShowPage(page);
        for (QWidget *frame : frames())
            EXPECT_TRUE(frame->isHidden()) << frame->objectName().toStdString();
        EXPECT_EQ(window->size(), size);
    }
}

// Through the load: the recognised variant's page, then a variant without.
TEST_F(PageDispatcher, ALaterLoadWithoutPageRestoresTheStandardLayout)
{
    struct {
        int variant;
        QWidget *frame;
        int width;
    } const cases[] = {
        // client widths: the outer width less 8
        {0x1, window->FrameBlinkmuster1, 410 + 434 + 10 - 8}, // blink patterns, 4 outputs
        {0xDD, window->FrameBlinkmuster_led1, 410 + 446 + 10 - 8},
        {0xD2, window->FrameMorv1, 958},  // servo curves
        {0x8, window->FrameZusatz1, 727}, // extras, first showing
        {0x4400, window->FrameRegister1, 947},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.variant);
        const QString withPage =
            accessoryFirmware(c.variant, AddressFormat::Motorola).writeTo(path(QString("page%1.hex").arg(n)));
        const QString without =
            accessoryFirmware(0x5, AddressFormat::Motorola).writeTo(path(QString("plain%1.hex").arg(n++)));
        window->LoadHexFile(QFile::encodeName(withPage).toStdString());
        EXPECT_FALSE(c.frame->isHidden());
        EXPECT_EQ(window->width(), c.width);

        window->LoadHexFile(QFile::encodeName(without).toStdString());
        for (QWidget *frame : frames())
            EXPECT_TRUE(frame->isHidden()) << frame->objectName().toStdString();
        expectWindowAround(410, 300, 500);
        EXPECT_EQ(window->width(), 712);
    }
}
