/*
 * Checks the main window's geometry in pixels: the sizes set by SizeWindow and ResetLayout, the
 * row placement by ArrangeRows and the title font chosen by ShowTitle. The tests call these
 * methods directly on the fixture's window and compare the widgets with numbers worked out by
 * hand. The first test calls none of them and so pins the layout the fixture hands over. Row
 * checks go through expectRowAt, which derives the places of a row's four widgets from one
 * RowPlace.
 */
#include "support/MainWindowTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using Layout = MainWindowTest;

namespace
{

struct RowPlace {
    int row;
    int x; // the label's left edge
    int y; // the edits' top
};

// The function edit and the Rg button share one column, 50 right of the address edit. editOffset
// runs from the label's left edge to the address edit: 100 with two columns, dependent on the
// widest caption with one.
void expectRowAt(const TFormMain &window, const RowPlace &place, int editOffset)
{
    // Called in loops, so a failure has to name its row.
    SCOPED_TRACE(place.row);
    EXPECT_EQ(window.RowLabel[place.row]->pos(), QPoint(place.x, place.y + 4));
    const int editX = place.x + editOffset;
    EXPECT_EQ(window.RowAddressEdit[place.row]->pos(), QPoint(editX, place.y));
    EXPECT_EQ(window.RowFunctionEdit[place.row]->pos(), QPoint(editX + 50, place.y));
    EXPECT_EQ(window.RowRgButton[place.row]->pos(), QPoint(editX + 50, place.y + 2));
}

} // namespace

// The layout's window sizes are outer sizes: 720 x (19 + 630) with the
// frame's borders and title bar leaves a client area of 712 x (19 + 600).
TEST_F(Layout, StandardLayoutSizesTheWindowAndItsButtons)
{
    EXPECT_EQ(window->StatusBar1->height(), 19);
    EXPECT_EQ(window->size(), QSize(712, 19 + 600));
    EXPECT_EQ(window->minimumSize(), QSize(712, 619));
    EXPECT_EQ(window->GroupBoxMain->geometry(), QRect(5, 5, 400, 505));
    EXPECT_EQ(window->GroupBoxButtons->geometry(), QRect(410, 515, 300, 80));
    EXPECT_EQ(window->GroupBoxImage->geometry(), QRect(5, 515, 400, 50));
    EXPECT_EQ(window->btn_goweb->geometry(), QRect(5, 569, 400, 25));
    EXPECT_EQ(window->Image2->pos(), QPoint(100, 9));

    // Left edge and width. The first three buttons touch: 10 + 15 = 25, 25 + 89 = 114. btn_info
    // and btn_close share one place.
    const std::vector<std::tuple<QWidget *, int, int>> buttons{
        {window->btn_prev, 10, 15},     {window->btn_load, 25, 89},  {window->btn_next, 114, 15},
        {window->btn_save, 139, 89},    {window->btn_info, 238, 52}, {window->btn_close, 238, 52},
        {window->ProgressBar1, 25, 188}};
    for (const auto &[widget, left, width] : buttons) {
        EXPECT_EQ(widget->x(), left) << widget->objectName().toStdString();
        EXPECT_EQ(widget->width(), width) << widget->objectName().toStdString();
    }
    // The status bar 5 pixels under the button box (bottom at 595).
    EXPECT_EQ(window->StatusBar1->geometry(), QRect(0, 600, 712, 19));
    EXPECT_TRUE(window->lbl_header->isHidden());
}

TEST_F(Layout, PageWidthSetsTheButtonWidthsWithTruncation)
{
    // The window takes the page width itself: 410 + 306 + 10 - 8 = 718. The button box is measured
    // from btn_info's right edge instead, since truncated button widths need not add up to 306.
    window->SizeWindow(5, 410, 306, 500);
    EXPECT_EQ(window->btn_load->width(), 91);
    EXPECT_EQ(window->btn_save->width(), 91);
    EXPECT_EQ(window->btn_info->width(), 53);
    EXPECT_EQ(window->btn_close->width(), 53);
    EXPECT_EQ(window->btn_save->x(), 25 + 91 + 15 + 10);
    EXPECT_EQ(window->GroupBoxButtons->width(), window->btn_info->x() + 53 + 10);
    EXPECT_EQ(window->width(), 410 + 306 + 10 - 8);
}

TEST_F(Layout, PageBesideTheRowsMovesButtonsLogoAndWebButton)
{
    // With the page at 650 and the logo at 410, the logo box gets 650 - 410 - 5 = 235. Height 640
    // puts the lower boxes at 640 + 15 = 655.
    window->SizeWindow(410, 650, 260, 640);
    EXPECT_EQ(window->size(), QSize(920 - 8, 19 + 640 + 80 + 50 - 30));
    EXPECT_EQ(window->GroupBoxMain->height(), 645);
    EXPECT_EQ(window->GroupBoxButtons->pos(), QPoint(650, 655));
    EXPECT_EQ(window->GroupBoxImage->geometry(), QRect(410, 655, 235, 50));
    EXPECT_EQ(window->btn_goweb->geometry(), QRect(410, 709, 235, 25));
    EXPECT_EQ(window->Image2->pos(), QPoint(235 / 2 - 100, 9));

    // The standard layout comes back whole.
    window->ResetLayout();
    EXPECT_EQ(window->size(), QSize(712, 619));
    // A larger minimum left behind would keep the window from shrinking back.
    EXPECT_EQ(window->minimumSize(), QSize(712, 619));
    EXPECT_EQ(window->GroupBoxImage->geometry(), QRect(5, 515, 400, 50));
}

TEST_F(Layout, WindowGrowsButNeverShrinksBelowTheLayout)
{
    // Qt holds back the resize event of a hidden widget until it is shown.
    window->show();
    window->resize(500, 400);
    EXPECT_EQ(window->size(), QSize(712, 619));
    window->resize(900, 800);
    EXPECT_EQ(window->size(), QSize(900, 800));
    EXPECT_EQ(window->StatusBar1->geometry(), QRect(0, 781, 900, 19));
}

TEST_F(Layout, ResetLayoutEmptiesEveryRowCaption)
{
    for (QLabel *label : window->RowLabel)
        label->setText("Weiche");
    window->ResetLayout();
    for (int i = 0; i < TFormMain::RowCount; ++i)
        EXPECT_EQ(window->RowLabel[i]->text(), "") << i;
}

TEST_F(Layout, FourRowsPerColumn)
{
    // There is no third column: row 5 and all later ones run down the second, so row 47 lies 42
    // steps of 25 below its top.
    window->ArrangeRows(4, 0);
    EXPECT_TRUE(window->lbl_header->isHidden());
    for (const RowPlace &place : std::vector<RowPlace>{{1, 5, 15},
                                                       {2, 5, 40},
                                                       {3, 5, 65},
                                                       {4, 5, 90},
                                                       {5, 205, 15},
                                                       {8, 205, 90},
                                                       {47, 205, 15 + 42 * 25}})
        expectRowAt(*window, place, 100);
}

TEST_F(Layout, FifteenRowsPerColumnPutsRowsSixteenOnInTheSecondColumn)
{
    window->ArrangeRows(15, 0);
    for (const RowPlace &place :
         std::vector<RowPlace>{{1, 5, 15}, {15, 5, 365}, {16, 205, 15}, {31, 205, 390}, {47, 205, 790}})
        expectRowAt(*window, place, 100);
}

TEST_F(Layout, OneColumnUnderTheHeaderWithAGap)
{
    window->RowLabel[2]->setText("Hauptsignal: Halt");
    // setText alone does not resize a label, and the widths are read below.
    window->RowLabel[2]->adjustSize();
    window->RowLabel[5]->setText("Ein");
    window->RowLabel[5]->adjustSize();
    int widest = 0;
    for (int i = 1; i < TFormMain::RowCount; ++i)
        widest = std::max(widest, window->RowLabel[i]->width());
    // Ensures the captions really decide the edits' position.
    ASSERT_GT(widest, 50);

    // The gap of 8 adds 10 pixels after row 8: row 9 lies at 60 + 8 * 25 + 10 = 270, and at 260
    // without it.
    window->ArrangeRows(99, 8);
    EXPECT_FALSE(window->lbl_header->isHidden());
    for (const RowPlace &place :
         std::vector<RowPlace>{{1, 5, 60}, {8, 5, 235}, {9, 5, 270}, {47, 5, 60 + 46 * 25 + 10}})
        expectRowAt(*window, place, 15 + widest - 5);

    window->ArrangeRows(99, 0);
    expectRowAt(*window, {9, 5, 260}, 15 + widest - 5);
}

TEST_F(Layout, RowZeroIsNeverMoved)
{
    const QPoint before = window->RowAddressEdit[0]->pos();
    // Covers both the two-column and the one-column placement.
    window->ArrangeRows(4, 2);
    window->ArrangeRows(99, 0);
    EXPECT_EQ(window->RowAddressEdit[0]->pos(), before);
}

TEST_F(Layout, TitleShrinksUntilItFits)
{
    window->ShowTitle("Kelvo");
    EXPECT_EQ(window->lbl_header->text(), "Kelvo");
    // At 96 dpi, 15 * 96 / 72 = 20 pixels; size 9 gives 12.
    EXPECT_EQ(window->lbl_header->font().pixelSize(), 20); // size 15
    EXPECT_LE(window->lbl_header->width(), window->GroupBoxMain->width());

    const std::string wide(80, 'W');
    window->ShowTitle(wide);
    EXPECT_EQ(window->lbl_header->font().pixelSize(), 12); // size 9, however wide
    EXPECT_GT(window->lbl_header->width(), window->GroupBoxMain->width());

    // Each title starts again from the large size, not from the last shrunken one.
    window->ShowTitle("Kelvo");
    EXPECT_EQ(window->lbl_header->font().pixelSize(), 20);
}
