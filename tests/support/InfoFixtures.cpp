/*
 * Puts the window's image into a known state, either byte by byte in its arrays or as a HEX image
 * to load. resetImage() comes first; putRom() and putEe() then raise the highest used index, never
 * lower it.
 */
#include "InfoFixtures.h"

#include "app/Reader.h"

#include <algorithm>

void resetImage(TFormMain &window)
{
    window.Hex_EE.fill("FF");
    // Low byte FF and high byte 3F make 0x3FFF, an erased 14-bit word.
    for (int i = 0; i < TFormMain::RomSize; ++i)
        window.Hex_ROM[i] = i % 2 == 0 ? "FF" : "3F";
    window.RomMaxIndex = 0;
    window.EeMaxIndex = 0;
    window.IdText.clear();
    window.ConfigText.clear();
}

void putRom(TFormMain &window, int index, const std::string &byte)
{
    window.Hex_ROM[index] = byte;
    window.RomMaxIndex = std::max(window.RomMaxIndex, index);
}

void putEe(TFormMain &window, int index, const std::string &byte)
{
    window.Hex_EE[index] = byte;
    window.EeMaxIndex = std::max(window.EeMaxIndex, index);
}

HexBuilder variantImage(int code)
{
    HexBuilder hex;
    // The code is spread over three words, lowest byte first: 0x1 gives 0x3001, 0x3000, 0x3000.
    hex.words(0, {static_cast<std::uint16_t>(0x3000 | (code & 0xFF)),
                  static_cast<std::uint16_t>(0x3000 | ((code >> 8) & 0xFF)),
                  static_cast<std::uint16_t>(0x3000 | ((code >> 16) & 0xFF))});
    // DCC address format (word 8) and the 12F629 family byte (word 62).
    hex.word(8, 0x1905).word(62, 0x1060);
    return hex.id(1, 3, 5, 4).config(0x3FCC);
}
