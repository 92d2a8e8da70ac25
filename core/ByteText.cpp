/*
 * Builds the upper-case two-digit text of each byte value, indexed by that value.
 */
#include "core/ByteText.h"

std::array<std::string, 256> buildHexByteText()
{
    static const char digits[] = "0123456789ABCDEF";
    std::array<std::string, 256> texts;
    for (int value = 0; value < 256; ++value)
        texts[value] = std::string{digits[value >> 4], digits[value & 15]};
    return texts;
}
