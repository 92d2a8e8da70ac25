/*
 * Collects table bytes in a sparse map and turns them into retlw words only when builder() runs.
 * Later calls to entry() or block() therefore replace earlier values, including the defaults from
 * the constructor.
 */
#include "LedBlinkFixtures.h"

#include "InfoFixtures.h"

LedBlinkImage::LedBlinkImage(int variantCode) : code(variantCode)
{
    // Sound defaults for every address: 10 steps, stretch 10 in either coding.
    for (int a = 1; a <= 4; ++a)
        block(a, 10, 10, 1, 0xF0, 0x3F);
}

LedBlinkImage &LedBlinkImage::entry(int address, int index, int value)
{
    // Each address owns 256 consecutive entries: address 2, index 101 becomes key 357.
    entries[256 * (address - 1) + index] = value & 0xFF;
    return *this;
}

LedBlinkImage &LedBlinkImage::block(int address, int count, int stretchLow, int stretchHigh, int flagsA,
                                    int flagsB)
{
    return entry(address, 101, count)
        .entry(address, 102, stretchLow)
        .entry(address, 104, stretchHigh)
        .entry(address, 100, flagsA)
        .entry(address, 103, flagsB);
}

LedBlinkImage &LedBlinkImage::blankTables()
{
    blank = true;
    return *this;
}

int LedBlinkImage::tableByte(int e) const
{
    if (blank)
        return 0xFF;
    const auto found = entries.find(e);
    return found == entries.end() ? fillerByte(e) : found->second;
}

HexBuilder LedBlinkImage::builder() const
{
    HexBuilder hex = variantImage(code);
    // With blank set no table word is added here, and tableByte() reports 0xFF to match.
    if (!blank)
        for (int e = 0; e < 1024; ++e)
            hex.word(0x300 + e, static_cast<std::uint16_t>(0x3400 | tableByte(e)));
    return hex;
}
