/*
 * Parses a saved HEX file into lines and a byte map, and builds firmware images for the save
 * tests. readWrittenHex() first splits the text at CR LF, then checks the length and checksum of
 * each record and stores the bytes of type 0 records, which ee() and slot() look up afterwards.
 */
#include "SaveFixtures.h"

#include <cstdlib>

namespace
{

// Returns -1 when fewer than two characters remain or strtol stops early, so callers can tell a
// bad pair from the value 0.
int hexValue(const std::string &text, std::size_t at)
{
    if (at + 2 > text.size())
        return -1;
    char *end = nullptr;
    const std::string pair = text.substr(at, 2);
    const long value = std::strtol(pair.c_str(), &end, 16);
    return end == pair.c_str() + 2 ? static_cast<int>(value) : -1;
}

} // namespace

int WrittenHex::ee(int index) const
{
    const auto found = bytes.find(0x4200 + 2 * index);
    return found == bytes.end() ? -1 : found->second;
}

std::vector<int> WrittenHex::slot(int first) const { return {ee(first), ee(first + 16), ee(first + 32)}; }

WrittenHex readWrittenHex(const QString &fileName)
{
    WrittenHex hex;
    hex.text = readFileBytes(fileName);
    std::size_t start = 0;
    while (start < hex.text.size()) {
        const std::size_t end = hex.text.find("\r\n", start);
        if (end == std::string::npos) {
            hex.wellFormed = false; // a last line without CR LF
            hex.lines.push_back(hex.text.substr(start));
            break;
        }
        hex.lines.push_back(hex.text.substr(start, end - start));
        start = end + 2;
    }
    for (const std::string &line : hex.lines) {
        const int count = hexValue(line, 1);
        // Colon, count, address, type and checksum take 11 characters, and each data byte two
        // more: a count of 16 needs 43.
        if (line.empty() || line[0] != ':' || count < 0 || line.size() != 11 + 2 * std::size_t(count)) {
            hex.wellFormed = false;
            continue;
        }
        int sum = 0;
        for (std::size_t at = 1; at < line.size(); at += 2) {
            const int value = hexValue(line, at);
            if (value < 0)
                hex.wellFormed = false;
            sum += value;
        }
        // The checksum byte brings the sum of all bytes in a record to a multiple of 256.
        if (sum % 256 != 0)
            hex.wellFormed = false;
        if (hexValue(line, 7) == 0) {
            const int address = hexValue(line, 3) * 256 + hexValue(line, 5);
            for (int k = 0; k < count; ++k)
                hex.bytes[address + k] = hexValue(line, 9 + 2 * std::size_t(k));
        }
    }
    return hex;
}

HexBuilder accessoryFirmware(int variantCode, AddressFormat format)
{
    HexBuilder hex;
    // Code 0x30FF is split from its low byte up into 0x30FF, 0x3030 and 0x3000.
    hex.words(0, {static_cast<std::uint16_t>(0x3000 | (variantCode & 0xFF)),
                  static_cast<std::uint16_t>(0x3000 | ((variantCode >> 8) & 0xFF)),
                  static_cast<std::uint16_t>(0x3000 | ((variantCode >> 16) & 0xFF))});
    if (format == AddressFormat::Motorola)
        hex.word(8, 0x1C8B);
    else if (format == AddressFormat::Dcc)
        hex.word(8, 0x1905);
    return hex.id(1, 3, 5, 4).config(0x3FCC);
}
