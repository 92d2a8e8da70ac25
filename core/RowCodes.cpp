/*
 * Translates between the numbers of an address row and the bytes kept for it, by arithmetic and
 * small tables. The two form functions edit single characters of a code text. The function lookups
 * use one table per protocol in both directions, so the order of its entries fixes the numbering.
 */
#include "core/RowCodes.h"

#include <array>

namespace rowcodes
{

namespace
{

constexpr std::array<const char *, 4> kMotorolaFunctionBytes{"51", "05", "15", "55"};
constexpr std::array<const char *, 12> kDccFunctionBytes{"81", "82", "84", "88", "B1", "B2",
                                                         "B4", "B8", "A1", "A2", "A4", "A8"};

template <std::size_t N> std::string functionByte(const std::array<const char *, N> &table, int function)
{
    if (function < 1 || function > static_cast<int>(N))
        return {};
    return table[function - 1];
}

template <std::size_t N> int functionNumber(const std::array<const char *, N> &table, const std::string &byte)
{
    for (std::size_t i = 0; i < N; ++i)
        if (byte == table[i])
            return static_cast<int>(i) + 1;
    return 0;
}

// Returns a character outside 0-9 and A-F unchanged, lower-case letters included.
char invertLowBit(char digit)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int value = 0; value < 16; ++value)
        if (digits[value] == digit)
            return digits[value ^ 1];
    return digit;
}

} // namespace

int rowSlot(int row)
{
    if (row <= 15)
        return row;
    // Row 16 gives 65, row 30 gives 79, and row 31 gives 65 again.
    return 64 + (row - 16) % 15 + 1;
}

std::string motorolaRedForm(const std::string &code)
{
    std::string red = code;
    if (red.size() >= 5) {
        if (red[4] == 'C')
            red[4] = '0';
        else if (red[4] == 'F')
            red[4] = '3';
    }
    return red;
}

// Turns "79F005" into "78F205". Byte 1 of the DCC table is the XOR of address and data byte, so it
// must flip along with the output bit in byte 2. Apply it once to a red code: a second call would
// flip byte 1 back but leave byte 2 set.
std::string dccGreenForm(const std::string &code)
{
    std::string green = code;
    if (green.size() >= 4) {
        switch (green[3]) {
        case '0':
            green[3] = '2';
            break;
        case '4':
            green[3] = '6';
            break;
        case '8':
            green[3] = 'A';
            break;
        case 'C':
            green[3] = 'E';
            break;
        default:
            break;
        }
    }
    if (green.size() >= 2)
        green[1] = invertLowBit(green[1]);
    return green;
}

std::string motorolaFunctionByte(int function) { return functionByte(kMotorolaFunctionBytes, function); }
std::string dccFunctionByte(int function) { return functionByte(kDccFunctionBytes, function); }
int motorolaFunctionNumber(const std::string &byte) { return functionNumber(kMotorolaFunctionBytes, byte); }
int dccFunctionNumber(const std::string &byte) { return functionNumber(kDccFunctionBytes, byte); }

int dccFunctionLowByte(int address) { return address % 256; }

int dccFunctionHighByte(int address)
{
    const int high = address / 256;
    // Address 300 gives low byte 44 and high byte 0xC1; dccFunctionAddress masks that to 1 and
    // returns 256 + 44.
    return address >= 128 ? high | 0xC0 : high;
}

int dccFunctionAddress(int lowByte, int highByte) { return (highByte & 0x3F) * 256 + lowByte; }

} // namespace rowcodes
