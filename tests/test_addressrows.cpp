/*
 * Checks how the window's address rows turn EEPROM bytes into addresses, colours and function
 * numbers, and back again. The conversions in rowcodes are tried first on plain texts and numbers.
 * The window tests then load a built image, type or click in the row widgets, run checkAndEncode()
 * and read a row's three bytes with eeRow(). What the rows show and what the image holds are
 * separate: an edit reaches the bytes only through a check that passes. A dialog's answer has to
 * be queued before the call that asks.
 */
#include "core/RowCodes.h"
#include "support/RowFixtures.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <tuple>

using namespace rowfixtures;
using platform::MsgButton;

namespace
{
// Backgrounds of an address edit: lime for the green form, red for the red form, white where a row
// has no red/green choice.
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
} // namespace

// --- the pure row codes ---

TEST(RowSlot, FollowsTheCounterThroughBlocksZeroAndFour)
{
    // Rows up to 15 use the slot of their own number. From row 16 on the slots run from 65 to 79
    // and then start over, so rows 16, 31 and 46 all lie on slot 65 (16 + 49, 31 + 34, 46 + 19).
    const std::vector<std::pair<int, int>> cases{{0, 0},   {1, 1},   {15, 15}, {16, 65}, {30, 79},
                                                 {31, 65}, {45, 79}, {46, 65}, {47, 66}};
    for (const auto &[row, slot] : cases)
        EXPECT_EQ(rowcodes::rowSlot(row), slot) << "row " << row;
}

TEST(RowCodes, RedAndGreenFormsAreTextOperations)
{
    // Motorola red form: 5th character C -> 0, F -> 3.
    EXPECT_EQ(rowcodes::motorolaRedForm("0300C3"), "030003");
    // Only the fifth character is replaced: in 0300CF the F behind it stays, and a fifth character
    // that is already 0 is left as it is.
    EXPECT_EQ(rowcodes::motorolaRedForm("0300F3"), "030033");
    EXPECT_EQ(rowcodes::motorolaRedForm("0300CF"), "03000F");
    EXPECT_EQ(rowcodes::motorolaRedForm("FFFFFF"), "FFFF3F");
    EXPECT_EQ(rowcodes::motorolaRedForm("030003"), "030003");
    // DCC green form: 4th character 0/4/8/C -> 2/6/A/E, 2nd character's low bit inverted.
    EXPECT_EQ(rowcodes::dccGreenForm("79F005"), "78F205");
    // Traced: B is 1011, and inverting its low bit gives A; the fourth character 4 becomes 6.
    EXPECT_EQ(rowcodes::dccGreenForm("7BF405"), "7AF605");
    EXPECT_EQ(rowcodes::dccGreenForm("7DF805"), "7CFA05");
    EXPECT_EQ(rowcodes::dccGreenForm("7FFC05"), "7EFE05");
    EXPECT_EQ(rowcodes::dccGreenForm("311CFD"), "301EFD");
    EXPECT_EQ(rowcodes::dccGreenForm(""), "");
}

TEST(RowCodes, FunctionBytesBothWays)
{
    // Function f stands at index f - 1. In DCC the second digit runs 1, 2, 4, 8 within each group
    // of four while the first goes 8, B, A, so function 5 is B1 and function 12 is A8.
    const std::vector<std::string> motorola{"51", "05", "15", "55"};
    const std::vector<std::string> dcc{"81", "82", "84", "88", "B1", "B2",
                                       "B4", "B8", "A1", "A2", "A4", "A8"};
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(rowcodes::motorolaFunctionByte(f), motorola[f - 1]);
        EXPECT_EQ(rowcodes::motorolaFunctionNumber(motorola[f - 1]), f);
    }
    for (int f = 1; f <= 12; ++f) {
        EXPECT_EQ(rowcodes::dccFunctionByte(f), dcc[f - 1]);
        EXPECT_EQ(rowcodes::dccFunctionNumber(dcc[f - 1]), f);
    }
    // Numbers outside the table give an empty text, and bytes outside it give function 0, the
    // number a row then shows.
    for (int f : {0, 5, -1})
        EXPECT_EQ(rowcodes::motorolaFunctionByte(f), "") << f;
    EXPECT_EQ(rowcodes::dccFunctionByte(13), "");
    EXPECT_EQ(rowcodes::motorolaFunctionNumber("81"), 0);
    EXPECT_EQ(rowcodes::dccFunctionNumber("51"), 0);
    EXPECT_EQ(rowcodes::dccFunctionNumber("b1"), 0); // exact texts only
}

TEST(RowCodes, DccFunctionAddressBytes)
{
    // Up to 127 the low byte is the address and the high byte is 0. From 128 on the high byte
    // holds the address bits above the low byte, with its two top bits set: 1000 is 0x3E8, so E8
    // and C0 + 3 = C3.
    const std::vector<std::tuple<int, int, int>> cases{{3, 0x03, 0x00},    {127, 0x7F, 0x00},
                                                       {128, 0x80, 0xC0},  {200, 0xC8, 0xC0},
                                                       {1000, 0xE8, 0xC3}, {16128, 0x00, 0xFF}};
    for (const auto &[address, low, high] : cases) {
        EXPECT_EQ(rowcodes::dccFunctionLowByte(address), low) << address;
        EXPECT_EQ(rowcodes::dccFunctionHighByte(address), high) << address;
        EXPECT_EQ(rowcodes::dccFunctionAddress(low, high), address) << address;
    }
    // Without its two top bits the high byte FF is 3F, and 0x3FFF is 16383, which lies above the
    // limit of 16128.
    EXPECT_EQ(rowcodes::dccFunctionAddress(0xFF, 0xFF), 16383); // a blank row
}

// --- the rows of the real window ---

TEST_F(RowsTest, MotorolaRedGreenDecodesAndSavesItsRows)
{
    HexBuilder image = redGreenImage(Track::Motorola);
    rowBytes(image, 1, 0xFF, 0xFF, 0xFF); // blank: address 0, green
    rowBytes(image, 2, 0x03, 0x00, 0xC3); // 1 green
    rowBytes(image, 3, 0x03, 0x00, 0x03); // 1 red
    rowBytes(image, 4, 0x00, 0x00, 0xFF); // 320 green
    load(image);

    EXPECT_EQ(window->MaxAddress, 320);
    const std::vector<std::tuple<int, QString, QColor>> shown{
        {1, "0", kLime}, {2, "1", kLime}, {3, "1", kRed}, {4, "320", kLime}};
    for (const auto &[row, text, colour] : shown) {
        EXPECT_EQ(window->RowAddressEdit[row]->text(), text) << row;
        EXPECT_EQ(addressColour(row), colour) << row;
    }

    // Saved without an edit: the bytes as loaded.
    ASSERT_TRUE(checkAndEncode());
    // Motorola address 0 has a code of its own, the blank FFFFFF, so a blank row comes back
    // unchanged.
    EXPECT_EQ(eeRow(1), "FFFFFF");
    EXPECT_EQ(eeRow(2), "0300C3");
    EXPECT_EQ(eeRow(3), "030003");
    EXPECT_EQ(eeRow(4), "0000FF");

    // R/G on the blank row makes it address 0 in red; 320 in red.
    QTest::mouseClick(window->RowRgButton[1], Qt::LeftButton);
    window->btn_RGClick(window->RowRgButton[4]);
    // Row 3 was loaded red and keeps that colour while its address changes. It therefore gets the
    // red form of 320: 0000FF with the fifth character F turned into 3.
    typeAddress(3, "320");
    ASSERT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(1), "FFFF3F");
    EXPECT_EQ(eeRow(3), "00003F");
    EXPECT_EQ(eeRow(4), "00003F");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(RowsTest, MotorolaRowMatchingNoCodeIsAddressZeroRedAndSavedAsSuch)
{
    HexBuilder image = redGreenImage(Track::Motorola);
    rowBytes(image, 2, 0x12, 0x34, 0x56);
    load(image);
    EXPECT_EQ(window->RowAddressEdit[2]->text(), "0");
    EXPECT_EQ(addressColour(2), kRed);
    ASSERT_TRUE(checkAndEncode());
    // The unknown bytes are not kept: the row is encoded as what it shows, address 0 (FFFFFF) in
    // its red form.
    EXPECT_EQ(eeRow(2), "FFFF3F");
}

TEST_F(RowsTest, DccRedGreenDecodesAndSavesItsRows)
{
    // In DCC the plain code is the red one and green is derived from it, the other way round from
    // Motorola.
    HexBuilder image = redGreenImage(Track::Dcc);
    rowBytes(image, 1, 0xFF, 0xFF, 0xFF); // matches nothing: 0, red
    rowBytes(image, 2, 0x79, 0xF0, 0x05); // 1 red
    rowBytes(image, 3, 0x78, 0xF2, 0x05); // 1 green
    rowBytes(image, 4, 0x31, 0x1C, 0xFD); // 2044 red
    load(image);

    EXPECT_EQ(window->MaxAddress, 2044);
    const std::vector<std::tuple<int, QString, QColor>> shown{
        {1, "0", kRed}, {2, "1", kRed}, {3, "1", kLime}, {4, "2044", kRed}};
    for (const auto &[row, text, colour] : shown) {
        EXPECT_EQ(window->RowAddressEdit[row]->text(), text) << row;
        EXPECT_EQ(addressColour(row), colour) << row;
    }

    ASSERT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(1), "000000"); // address 0 has no DCC code
    EXPECT_EQ(eeRow(2), "79F005");
    EXPECT_EQ(eeRow(3), "78F205");
    EXPECT_EQ(eeRow(4), "311CFD");

    // Row 3 is green, so 2044 is stored as the green form of 311CFD: the 1 becomes 0 and the C
    // becomes E. The button turns row 2 from red to green, which makes 78F205 of 79F005.
    typeAddress(3, "2044");
    window->btn_RGClick(window->RowRgButton[2]);
    ASSERT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(3), "301EFD");
    EXPECT_EQ(eeRow(2), "78F205");
}

TEST_F(RowsTest, DccFunctionDecoderAddressesAndFunctionBytes)
{
    HexBuilder image = functionImage(Track::Dcc);
    // A DCC function row holds the function byte first, then the low and the high address byte. In
    // row 2, A8 is function 12 and C8 C0 is address 200.
    rowBytes(image, 1, 0x81, 0x03, 0x00);
    rowBytes(image, 2, 0xA8, 0xC8, 0xC0);
    rowBytes(image, 3, 0xB1, 0xE8, 0xC3);
    rowBytes(image, 4, 0xFF, 0xFF, 0xFF); // blank
    load(image);

    EXPECT_EQ(window->MaxAddress, 16128);
    EXPECT_EQ(window->MaxFunction, 12);
    const std::vector<std::tuple<int, QString, QString>> shown{
        {1, "3", "1"}, {2, "200", "12"}, {3, "1000", "5"}, {4, "16383", "0"}};
    for (const auto &[row, address, function] : shown) {
        EXPECT_EQ(window->RowAddressEdit[row]->text(), address) << row;
        EXPECT_EQ(window->RowFunctionEdit[row]->text(), function) << row;
        EXPECT_EQ(addressColour(row), kWhite) << row;
    }

    // The blank row is above the limit until an address is entered; the
    // unused rows behind it, blank as well, are not tested.
    dialogs.answerMessage(MsgButton::Cancel);
    EXPECT_FALSE(window->CheckRows());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "Adresse für <Blink 4> ist zu gross");
    // The refused check leaves the row's bytes as they were.
    EXPECT_EQ(eeRow(4), "FFFFFF");

    typeAddress(4, "16128"); // the limit itself passes; function 0 keeps the byte
    ASSERT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(1), "810300");
    EXPECT_EQ(eeRow(2), "A8C8C0");
    EXPECT_EQ(eeRow(3), "B1E8C3");
    // The first FF is the function byte kept from the load; only the two address bytes behind it
    // are new.
    EXPECT_EQ(eeRow(4), "FF00FF");

    // Typed entries become the same bytes.
    typeAddress(1, "1000");
    typeFunction(1, "5");
    typeAddress(2, "3");
    typeFunction(2, "1");
    typeAddress(3, "200");
    typeFunction(3, "12");
    ASSERT_TRUE(checkAndEncode());
    // The three loaded pairs have changed places, so each row must now give the bytes that another
    // row was loaded with.
    EXPECT_EQ(eeRow(1), "B1E8C3");
    EXPECT_EQ(eeRow(2), "810300");
    EXPECT_EQ(eeRow(3), "A8C8C0");
}

TEST_F(RowsTest, MotorolaFunctionDecoderStoresBlankCodeForAddressZeroAndRefusesAddressesWithoutCode)
{
    HexBuilder image = functionImage(Track::Motorola);
    // In a Motorola row the function byte comes last, behind the two address bytes.
    rowBytes(image, 1, 0x03, 0x00, 0x51); // address 1, function 1
    rowBytes(image, 2, 0xFF, 0xFF, 0x55); // blank address, function 4
    rowBytes(image, 3, 0x00, 0x00, 0x99); // address 80, function byte not in the table
    load(image);

    const std::vector<std::tuple<int, QString, QString>> shown{{1, "1", "1"}, {2, "0", "4"}, {3, "80", "0"}};
    for (const auto &[row, address, function] : shown) {
        EXPECT_EQ(window->RowAddressEdit[row]->text(), address) << row;
        EXPECT_EQ(window->RowFunctionEdit[row]->text(), function) << row;
    }

    ASSERT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(1), "030051");
    EXPECT_EQ(eeRow(2), "FFFF55");
    // Function 0 leaves the byte alone, so 99 outlives the save although the row can show it only
    // as 0.
    EXPECT_EQ(eeRow(3), "000099");

    typeAddress(1, "0");
    typeFunction(1, "2");
    typeAddress(3, "255");
    ASSERT_TRUE(checkAndEncode());
    // Address 0 is written as the blank FFFF, while function 2 replaces the 55 of the load with
    // 05.
    EXPECT_EQ(eeRow(1), "FFFF05");
    EXPECT_EQ(eeRow(3), "02A499");

    // 256 to 320 have no code: beyond the limit.
    for (const QString &address : {QString("256"), QString("320")}) {
        typeAddress(2, address);
        dialogs.answerMessage(MsgButton::Cancel);
        EXPECT_FALSE(window->CheckRows()) << address.toStdString();
    }
    EXPECT_EQ(dialogs.messages(), std::vector<QString>(2, "Adresse für <Blink 2> ist zu gross"));
    EXPECT_EQ(eeRow(2), "FFFF55");
}

// One failed test per case: its message with the row's whole caption, the
// focus on the edit concerned, nothing written into the image.
TEST_F(RowsTest, EachRowMessageWithItsTextAndFocus)
{
    load(functionImage(Track::Motorola));
    window->show();
    window->activateWindow();

    struct Case {
        const char *address;
        const char *function;
        const char *message;
        bool focusOnFunction;
    };
    // The first five addresses do not count as numbers; 99999999999 is among them because it does
    // not fit a 32-bit int. -1 and 321 are numbers outside 0 to 255, and the functions -1 and 5
    // lie outside 0 to 4.
    const std::vector<Case> cases{
        {"abc", "1", "Ungültige Eingabe für <Blink 2> ", false},
        {"", "1", "Ungültige Eingabe für <Blink 2> ", false},
        {"1,5", "1", "Ungültige Eingabe für <Blink 2> ", false},
        {" 5", "1", "Ungültige Eingabe für <Blink 2> ", false},
        {"99999999999", "1", "Ungültige Eingabe für <Blink 2> ", false},
        {"-1", "1", "Adresse für <Blink 2> ist zu klein", false},
        {"321", "1", "Adresse für <Blink 2> ist zu gross", false},
        {"1", "x", "Ungültige Eingabe Funktion von <Blink 2> ", true},
        {"1", "-1", "Funktions-Nummer für <Blink 2> ist zu klein", true},
        {"1", "5", "Funktions-Nummer für <Blink 2> ist zu gross", true},
    };
    const auto before = window->Hex_EE;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        typeAddress(2, c.address);
        typeFunction(2, c.function);
        // The focus starts on a widget that no case expects, so one left over from the case before
        // cannot satisfy the check.
        window->btn_load->setFocus();
        // Each case counts its own requests, and exactly one message is allowed.
        dialogs.clearRecorded();
        dialogs.answerMessage(MsgButton::Cancel);
        EXPECT_FALSE(checkAndEncode());
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::Cancel);
        EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::Warning);
        QWidget *expected = c.focusOnFunction ? static_cast<QWidget *>(window->RowFunctionEdit[2])
                                              : static_cast<QWidget *>(window->RowAddressEdit[2]);
        EXPECT_EQ(window->focusWidget(), expected);
    }
    EXPECT_EQ(window->Hex_EE, before);

    // A sign and 0 pass.
    typeAddress(2, "+7");
    typeFunction(2, "0");
    EXPECT_TRUE(window->CheckRows());
}

TEST_F(RowsTest, FunctionTestsOfAllRowsComeBeforeTheAddressTests)
{
    load(functionImage(Track::Motorola));
    // Two rows are wrong at once. The function in row 4 is reported although the wrong address
    // stands in an earlier row.
    typeAddress(2, "zwei");
    typeFunction(4, "vier");
    dialogs.answerMessage(MsgButton::Cancel);
    EXPECT_FALSE(window->CheckRows());
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{"Ungültige Eingabe Funktion von <Blink 4> "});

    // Once the function is valid, the address error still standing in row 2 comes up.
    typeFunction(4, "4");
    dialogs.answerMessage(MsgButton::Cancel);
    EXPECT_FALSE(window->CheckRows());
    EXPECT_EQ(dialogs.messages().back(), "Ungültige Eingabe für <Blink 2> ");
}

TEST_F(RowsTest, AddressLimitOfEachFormatAndMode)
{
    struct Case {
        HexBuilder image;
        int limit;
    };
    // The limit depends on track format and mode together: 320 exists only as a red/green address,
    // since function addresses end at 255.
    const std::vector<Case> cases{{redGreenImage(Track::Motorola), 320},
                                  {functionImage(Track::Motorola), 255},
                                  {redGreenImage(Track::Dcc), 2044},
                                  {functionImage(Track::Dcc), 16128}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        load(c.image);
        // Hint, limit and refusal agree.
        EXPECT_TRUE(window->RowAddressEdit[1]->toolTip().startsWith(
            QString::fromUtf8("gültiger Adressbereich: 1 bis %1\n").arg(c.limit)));
        typeAddress(1, QString::number(c.limit));
        for (int row = 2; row <= 4; ++row)
            typeAddress(row, "0"); // blank DCC function rows are above the limit
        EXPECT_TRUE(window->CheckRows());
        // The limit itself has just passed, so one more must fail, for example 255 and then 256.
        typeAddress(1, QString::number(c.limit + 1));
        dialogs.answerMessage(MsgButton::Cancel);
        EXPECT_FALSE(window->CheckRows());
        // The caption is taken from the row's label, so the expected message fits whatever the
        // loaded image calls row 1.
        const QString caption = window->RowLabel[1]->text();
        EXPECT_EQ(dialogs.messages().back(), "Adresse für <" + caption + "> ist zu gross");
    }
}

TEST_F(RowsTest, RedGreenButtonChangesOnlyItsRow)
{
    load(redGreenImage(Track::Dcc)); // blank rows: all red
    QTest::mouseClick(window->RowRgButton[3], Qt::LeftButton);
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(addressColour(row), row == 3 ? kLime : kRed) << row;
    // The flag behind the colour has to change with it.
    EXPECT_TRUE(window->RowGreen[3]);
    EXPECT_EQ(eeRow(3), "FFFFFF"); // the image changes only at the save
    QTest::mouseClick(window->RowRgButton[3], Qt::LeftButton);
    EXPECT_EQ(addressColour(3), kRed);
}

TEST_F(RowsTest, DecodeLeavesTheProgressBarAtZero)
{
    load(redGreenImage(Track::Motorola));
    EXPECT_EQ(window->ProgressBar1->maximum(), 32);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}

// Row 31 of the 48-position turntable lies on row 16's bytes: it shows them
// but cannot overwrite them.
TEST_F(RowsTest, TurntableRowSharingASlotIsShownButNeverWritten)
{
    HexBuilder image = turntableImage(Track::Motorola);
    rowBytes(image, 16, 0x03, 0x00, 0xC3); // Position9: address 1, green
    load(image);
    // The test depends on these two rows being the pair on slot 65. Their captions are 15
    // positions apart, as the rows are.
    ASSERT_EQ(window->RowLabel[31]->text(), "Position24");
    ASSERT_EQ(window->RowLabel[16]->text(), "Position9");

    EXPECT_EQ(window->RowAddressEdit[31]->text(), "1");
    EXPECT_FALSE(window->RowAddressEdit[31]->isEnabled());
    EXPECT_FALSE(window->RowRgButton[31]->isEnabled());
    EXPECT_FALSE(window->RowAddressEdit[31]->isHidden());
    EXPECT_TRUE(window->RowAddressEdit[16]->isEnabled());
    EXPECT_TRUE(window->RowRgButton[16]->isEnabled());
    EXPECT_TRUE(window->RowAddressEdit[17]->isEnabled()); // its partner row 32 is unused

    typeAddress(16, "5");
    // Row 31 comes after row 16 on the same slot. If it were written as well, its 7 would replace
    // the 5.
    typeAddress(31, "7");
    ASSERT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(16), "0200C3");
    EXPECT_TRUE(dialogs.requests().empty());
    // The 7 is gone: after the save the row shows what its slot holds.
    EXPECT_EQ(window->RowAddressEdit[31]->text(), "5");

    // Even an entry beyond the limit in the shared row does not stop the save.
    typeAddress(31, "9999");
    EXPECT_TRUE(checkAndEncode());
    EXPECT_EQ(eeRow(16), "0200C3");
    EXPECT_EQ(window->RowAddressEdit[31]->text(), "5");
}

// After a save the shared row shows what the file holds on its slot, as
// loading the file again shows.
TEST_F(RowsTest, TurntableRowSharingASlotShowsTheSavedAddress)
{
    for (const Track track : {Track::Motorola, Track::Dcc}) {
        SCOPED_TRACE(track == Track::Motorola ? "Motorola" : "DCC");
        HexBuilder image = turntableImage(track);
        rowBytes(image, 16, 0xFF, 0xFF, 0xFF);
        load(image);
        // The click flips the colour the blank row was loaded with, so the shared row has to take
        // over a changed colour as well as a new address.
        QTest::mouseClick(window->RowRgButton[16], Qt::LeftButton);
        typeAddress(16, "10");

        const QString file = path(track == Track::Motorola ? "motorola.hex" : "dcc.hex");
        dialogs.answerSave(file);
        window->btn_save->click();
        ASSERT_TRUE(QFile::exists(file));
        // Taken before the reload, which decodes row 31 afresh from the file; text and colour must
        // then be the same.
        const std::vector<QString> shown{window->RowAddressEdit[31]->text(),
                                         window->RowAddressEdit[31]->palette().color(QPalette::Base).name()};

        window->LoadHexFile(QFile::encodeName(file).toStdString());
        EXPECT_EQ(window->RowAddressEdit[16]->text(), "10");
        EXPECT_EQ(shown, (std::vector<QString>{window->RowAddressEdit[31]->text(),
                                               window->RowAddressEdit[31]->palette().color(QPalette::Base).name()}));
        // Two equal values could both be wrong, so the typed address is checked by itself too.
        EXPECT_EQ(shown[0], "10");
    }
}

TEST_F(RowsTest, WithoutFormatOrModeNoRowByteChanges)
{
    // Without a track format the rows are neither decoded nor encoded. Even 79F005, a valid DCC
    // code, must stay as it is.
    HexBuilder image = redGreenImage(Track::Neither);
    rowBytes(image, 1, 0x12, 0x34, 0x56);
    rowBytes(image, 2, 0x79, 0xF0, 0x05);
    load(image);
    const auto before = window->Hex_EE;
    ASSERT_TRUE(checkAndEncode()); // the hidden rows hold 0
    EXPECT_EQ(window->Hex_EE, before);

    // A variant with neither mode: nothing decoded, only addresses tested.
    image = redGreenImage(Track::Motorola);
    rowBytes(image, 1, 0x03, 0x00, 0xC3);
    load(image, "second.hex");
    // The image was loaded with red/green rows. The mode is then switched off by hand and the rows
    // are decoded again, which gives 0 on white instead of address 1 on lime.
    window->RgMode = false;
    window->DecodeRows();
    EXPECT_EQ(window->RowAddressEdit[1]->text(), "0");
    EXPECT_EQ(addressColour(1), kWhite);
    // This text is no number, yet the check passes, because functions are not tested without
    // function mode.
    typeFunction(1, "kein");
    typeAddress(1, "5");
    ASSERT_TRUE(checkAndEncode());
    // The 5 passed the check but is not encoded, so the loaded code of address 1 remains.
    EXPECT_EQ(eeRow(1), "0300C3");
}
