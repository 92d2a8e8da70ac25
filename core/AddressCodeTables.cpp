#include "core/AddressCodeTables.h"

#include "core/ByteText.h"

#include <tuple>
#include <utility>

namespace {

const std::array<std::string, 256> &byteText()
{
    static const std::array<std::string, 256> texts = buildHexByteText();
    return texts;
}

// Motorola sends each base-3 address digit as a pair of bits.
int pairCode(int digit)
{
    static constexpr int codes[3] = {0b00, 0b11, 0b10};
    return codes[digit];
}

// The low `bits` bits of x in reverse order.
int reversed(int x, int bits)
{
    int result = 0;
    for (int i = 0; i < bits; ++i)
        if (x & (1 << i))
            result |= 1 << (bits - 1 - i);
    return result;
}

std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values)
        text += byteText()[static_cast<std::size_t>(value & 0xFF)];
    return text;
}

// Bytes 1 and 2 of Motorola decoder m (0..80, 80 sent as 0): four base-3
// digits, least significant first.
std::pair<int, int> motorolaDecoderBytes(int m)
{
    if (m == 80)
        m = 0;
    const int d1 = m % 3, d2 = m / 3 % 3, d3 = m / 9 % 3, d4 = m / 27 % 3;
    return {pairCode(d1), pairCode(d2) << 6 | pairCode(d3) << 4 | pairCode(d4) << 2};
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int hexByte(const std::string &text, std::size_t at)
{
    const int high = hexDigit(text[at]), low = hexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high << 4 | low;
}

} // namespace

std::array<std::string, 350> buildMotorolaTurnoutCode()
{
    std::array<std::string, 350> table;
    table[0] = "FFFFFF";
    for (int n = 1; n <= 320; ++n) {
        const auto [byte1, byte2] = motorolaDecoderBytes((n - 1) / 4 + 1);
        const int k = (n - 1) % 4;
        const int byte3 = 0xC3 + ((k & 1) ? 0x30 : 0) + ((k & 2) ? 0x0C : 0);
        table[static_cast<std::size_t>(n)] = bytes({byte1, byte2, byte3});
    }
    return table;
}

std::array<std::string, 350> buildMotorolaAddressCode()
{
    static constexpr int firstBytes[3] = {0x00, 0x03, 0x02};
    std::array<std::string, 350> table;
    for (int n = 1; n <= 255; ++n) {
        int byte1 = 0, byte2 = 0;
        if (n <= 80) {
            std::tie(byte1, byte2) = motorolaDecoderBytes(n);
        } else if (n <= 144) {
            byte1 = 0x01;
            byte2 = reversed(n - 81, 6) << 2;
        } else if (n <= 192) {
            const int j = n - 145;
            byte1 = firstBytes[j / 16];
            byte2 = 0x40 + (reversed(j % 16, 4) << 2);
        } else if (n <= 228) {
            static constexpr int groups[3] = {0x10, 0xD0, 0x90};
            const int j = n - 193;
            byte1 = firstBytes[j / 4 % 3];
            byte2 = groups[j / 12] + (reversed(j % 4, 2) << 2);
        } else {
            const int m = n - 229;
            byte1 = pairCode(m % 3);
            byte2 = pairCode(m / 3 % 3) << 6 | pairCode(m / 9 % 3) << 4 | 0x04;
        }
        table[static_cast<std::size_t>(n)] = bytes({byte1, byte2});
    }
    // The firmware's own table holds these two pairs swapped; stored EEPROMs
    // depend on it.
    std::swap(table[83], table[191]);
    std::swap(table[123], table[192]);
    return table;
}

std::array<std::string, 2100> buildDccTurnoutCode()
{
    std::array<std::string, 2100> table;
    for (int n = 1; n <= 2044; ++n) {
        const int d = (n - 1) / 4 + 1;
        const int p = (n - 1) % 4;
        // Address and data byte of the basic accessory packet (activate bit
        // set, output 0); the firmware stores the packet bits shifted.
        const int a = 0x80 + (d & 0x3F);
        const int b = 0x80 + ((~(d >> 6) & 0x07) << 4) + 0x08 + (p << 1);
        table[static_cast<std::size_t>(n)] = bytes({a ^ b, b << 1, (a << 2) + 1});
    }
    return table;
}

int dccTurnoutIndex(const std::string &code)
{
    // The inverse of the table's bytes 2 and 3: (b << 1) and ((a << 2) + 1).
    if (code.size() != 6)
        return 0;
    const int second = hexByte(code, 2), third = hexByte(code, 4);
    if (second < 0 || third < 0 || (third & 0x03) != 1)
        return 0;
    const int d = (~(second >> 5) & 0x07) << 6 | third >> 2;
    const int p = second >> 2 & 0x03;
    return d == 0 ? 0 : 4 * (d - 1) + p + 1;
}
