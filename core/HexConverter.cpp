/*
 * Converts two characters to a byte value by way of a text of eight bits, without checking that
 * they are hex digits.
 */
#include "core/HexConverter.h"

const HexConverter hexConverter;

std::string HexConverter::HexDigitToBinText(char c) const
{
    int code = static_cast<unsigned char>(c);
    // Decimal digits already carry their value in the low nibble; 'A' is 0x41, and adding 9 gives
    // 0x4A, low nibble 10.
    if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
        code += 9;
    std::string bits;
    for (int bit = 3; bit >= 0; --bit)
        bits += (code >> bit) & 1 ? '1' : '0';
    return bits;
}

int HexConverter::BinTextToInt(const std::string &bits) const
{
    int value = 0;
    for (std::size_t p = 0; p < 8 && p < bits.size(); ++p)
        value += (bits[p] - '0') << (7 - p);
    return value;
}

int HexConverter::HexByteToInt(const std::string &text) const
{
    if (text.empty())
        return 0;
    const char high = text[0];
    const char low = text.size() > 1 ? text[1] : '\0';
    return BinTextToInt(HexDigitToBinText(high) + HexDigitToBinText(low));
}
