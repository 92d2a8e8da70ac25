/*
 * Holds the servo table as two 256-byte halves and converts it to firmware words in build(). Bytes
 * can be changed by curve through entry(), as patternedServoImage() does, until the image is
 * built.
 */
#include "ServoFixtures.h"

std::uint8_t &ServoImage::entry(int k, int e)
{
    // Curves 1 and 2 share halfA, 3 and 4 share halfB, and even curves start at 128: entry(4, 101)
    // is halfB[229].
    std::array<std::uint8_t, 256> &half = k <= 2 ? halfA : halfB;
    return half[(k == 2 || k == 4 ? 128 : 0) + e];
}

HexBuilder ServoImage::build() const
{
    HexBuilder hex;
    hex.words(0, {static_cast<std::uint16_t>(0x3000 | (variant & 0xFF)),
                  static_cast<std::uint16_t>(0x3000 | ((variant >> 8) & 0xFF)),
                  static_cast<std::uint16_t>(0x3000 | ((variant >> 16) & 0xFF))});
    hex.word(8, 0x1905).word(62, 0x1060);
    for (int i = 0; i < 256; ++i) {
        hex.word(0x500 + i, static_cast<std::uint16_t>(kRetlw | halfA[i]));
        hex.word(0x600 + i, static_cast<std::uint16_t>(kRetlw | halfB[i]));
    }
    hex.eeprom(0x00, sw1);
    hex.eeprom(0x30, threshold);
    for (int i = 0; i < 8; ++i)
        hex.eeprom(0x60 + i, pulses[i]);
    return hex.id(1, 3, 5, 4).config(0x3FCC);
}

ServoImage patternedServoImage(int variant)
{
    ServoImage image;
    image.variant = variant;
    for (int k = 1; k <= 4; ++k) {
        for (int e = 0; e < 128; ++e)
            image.entry(k, e) = static_cast<std::uint8_t>(0x10 + k);
        // Bit 7 is the relay and the low seven bits the position: curve 2, point 5 gives 14 + 15 =
        // 29, with the relay 0x9D.
        for (int i = 0; i < 100; ++i)
            image.entry(k, i) = static_cast<std::uint8_t>(((7 * k + 3 * i) % 128) | (i % 5 == 0 ? 0x80 : 0));
        image.entry(k, 100) = 0x02;
        image.entry(k, 101) = static_cast<std::uint8_t>(10 + k);
        image.entry(k, 102) = static_cast<std::uint8_t>(5 * k);
        image.entry(k, 103) = static_cast<std::uint8_t>(0x10 | (1 << (k - 1)));
        // Curve 3 gives 0x40 | 0x04 = 0x44.
        image.entry(k, 104) = static_cast<std::uint8_t>((0x10 << (k - 1)) | (1 << (k - 1)));
        image.entry(k, 110) = static_cast<std::uint8_t>(1 << (k - 1));
    }
    return image;
}
