/*
 * Builds small firmware images for the row tests and drives the window's address rows with them. A
 * test places row bytes with rowBytes(), hands the image to load(), then types and calls
 * checkAndEncode(). eeRow() reads the result from the same three slots that rowBytes() filled.
 */
#include "RowFixtures.h"

#include "app/Reader.h"

#include <QLineEdit>
#include <QPushButton>

namespace rowfixtures
{

namespace
{

HexBuilder image(std::uint16_t w0, std::uint16_t w1, std::uint16_t w2, Track track)
{
    HexBuilder builder;
    builder.words(0, {w0, w1, w2}).id(1, 3, 5, 4).config(0x01CC);
    // Track::Neither adds no word 8, so the image carries no format word.
    if (track == Track::Motorola)
        builder.word(8, 0x1C8B);
    else if (track == Track::Dcc)
        builder.word(8, 0x1905);
    return builder;
}

} // namespace

HexBuilder redGreenImage(Track track) { return image(0x3005, 0x3000, 0x3000, track); }
HexBuilder functionImage(Track track) { return image(0x3000, 0x303F, 0x3000, track); }

HexBuilder turntableImage(Track track)
{
    HexBuilder builder = image(0x3000, 0x3000, 0x3000, track);
    builder.word(137, 0x002F);
    return builder;
}

HexBuilder &rowBytes(HexBuilder &image, int row, std::uint8_t first, std::uint8_t second, std::uint8_t third)
{
    // The slot comes from the window's own mapping, where two rows can share one; filling the
    // second then replaces the bytes of the first.
    const int e = TFormMain::RowSlot(row);
    return image.eeprom(e, first).eeprom(e + 16, second).eeprom(e + 32, third);
}

} // namespace rowfixtures

void RowsTest::load(const HexBuilder &image, const QString &name)
{
    window->LoadHexFile(image.writeTo(path(name)).toStdString());
    // A failed assertion leaves this helper only, not the calling test.
    ASSERT_TRUE(window->btn_save->isEnabled()) << "the load did not run to its end";
}

std::string RowsTest::eeRow(int row) const
{
    const int e = TFormMain::RowSlot(row);
    return window->Hex_EE[e] + window->Hex_EE[e + 16] + window->Hex_EE[e + 32];
}

void RowsTest::typeAddress(int row, const QString &text) { window->RowAddressEdit[row]->setText(text); }
void RowsTest::typeFunction(int row, const QString &text) { window->RowFunctionEdit[row]->setText(text); }

bool RowsTest::checkAndEncode()
{
    if (!window->CheckRows())
        return false;
    window->EncodeRows();
    return true;
}

QColor RowsTest::addressColour(int row) const
{
    return window->RowAddressEdit[row]->palette().color(QPalette::Base);
}
