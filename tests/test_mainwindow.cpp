/*
 * Checks the main window as its constructor leaves it, before a file is loaded: texts, dialog
 * filters, icon, logo, hidden rows and the empty image. The tests mostly read the window that the
 * fixture has made, and none of them loads a file, so they fix the starting point from which a
 * first load departs.
 */
#include "support/MainWindowTest.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using StartUp = MainWindowTest;

TEST_F(StartUp, OpensWithVersionCaptionAndNothingLoaded)
{
    // Caption and status text carry separate version texts, so changing one does not change the
    // other.
    EXPECT_EQ(window->windowTitle(), "Hex Varni V0.993");
    EXPECT_EQ(window->StatusBar1->panelText(3), " HEX Varni V0.992 vom 20. Nov. 2014");
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(window->StatusBar1->panelText(panel), "") << panel;
    EXPECT_FALSE(window->btn_save->isEnabled());
    EXPECT_EQ(window->btn_goweb->text().toStdString(), window->DocumentationBase + "/bau_pic/hexvarni.htm");
    EXPECT_EQ(window->VariantId, 0);
    EXPECT_FALSE(window->MotorolaFormat);
    EXPECT_FALSE(window->DccFormat);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(StartUp, DialogFiltersStatusBarHintAndIconAsDesigned)
{
    // Both dialogs start with the HEX filter; every user sets its own before use.
    EXPECT_EQ(window->OpenDialog1.filter, "HEX|*.hex|TXT|*.txt|*.*|*.*");
    EXPECT_EQ(window->SaveDialog1.filter, "HEX|*.hex|TXT|*.txt|*.*|*.*");
    // The status bar's hint, with the hint display off: no tool tip.
    EXPECT_EQ(window->StatusBar1->accessibleDescription(), "Anzeige der HEX-Version und des Namens");
    EXPECT_TRUE(window->StatusBar1->toolTip().isEmpty());

    // HEXVARNI_FIXTURES is a path set at build time, from which the icon is found two folders up.
    const QImage icon = QImage(QString(HEXVARNI_FIXTURES) + "/../../resources/icon.png")
                            .convertToFormat(QImage::Format_ARGB32);
    // Without this check a missing picture could go unnoticed, since two null images compare as
    // equal.
    ASSERT_FALSE(icon.isNull());
    ASSERT_FALSE(window->windowIcon().isNull());
    // The pixmap is requested in the picture's own size to avoid scaling. Both sides are converted
    // to ARGB32 because QImage also compares the pixel format.
    EXPECT_EQ(window->windowIcon().pixmap(icon.size()).toImage().convertToFormat(QImage::Format_ARGB32), icon);
}

TEST_F(StartUp, MakesFortyEightHiddenRows)
{
    for (int i = 0; i < TFormMain::RowCount; ++i) {
        // Ends the test at a missing row, before the lines below use the pointer.
        ASSERT_NE(window->RowLabel[i], nullptr);
        EXPECT_TRUE(window->RowLabel[i]->isHidden()) << i;
        EXPECT_TRUE(window->RowAddressEdit[i]->isHidden()) << i;
        EXPECT_TRUE(window->RowFunctionEdit[i]->isHidden()) << i;
        EXPECT_TRUE(window->RowRgButton[i]->isHidden()) << i;
        EXPECT_EQ(window->RowRgButton[i]->text(), "R/G");
        EXPECT_EQ(window->RowRgButton[i]->toolTip(), "Wechsel zwischen ROTer und GRÜNer Adresse ");
        EXPECT_EQ(window->RowAddressEdit[i]->size(), QSize(40, 20));
        EXPECT_EQ(window->RowFunctionEdit[i]->size(), QSize(30, 20));
        EXPECT_EQ(window->RowRgButton[i]->size(), QSize(30, 16));
        EXPECT_EQ(window->RowLabel[i]->parentWidget(), window->GroupBoxMain);
    }
}

TEST_F(StartUp, ImageIsEmptyTextsUntilTheFirstLoad)
{
    // Before a load the entries are empty texts, not the "FF" of a blank image. Reading them, even
    // at index 1023, the last line place, must raise no message.
    EXPECT_EQ(window->get_Hex_ROM(0), "");
    EXPECT_EQ(window->get_Hex_EE(255), "");
    EXPECT_EQ(window->get_HexString(1023), "");
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(FormMain, window.get());
}

TEST_F(StartUp, LogoIsTheTwoHundredByThirtyTwoPicture)
{
    // The size is that of the pixmap itself, so a picture that failed to load would show up as 0
    // by 0.
    EXPECT_EQ(window->Image2->pixmap().size(), QSize(200, 32));
    EXPECT_EQ(window->Image2->toolTip(), "Zur WebSite");
}
