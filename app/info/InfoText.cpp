#include "app/info/InfoText.h"

#include <algorithm>
#include <cstdio>

namespace infotext {

namespace {

// The first snprintf only measures, the second writes. The + 1 makes room for the terminating
// zero, which lands on the string's own terminator. Strings must be passed as c_str(), since the
// arguments go to a C variadic function.
template <class... Args>
std::string format(const char *pattern, Args... args)
{
    const int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

// What printf's "%0NX" and "%x" append: the value as unsigned, in at least
// `digits` digits. The difference lines are built this way because a long
// comparison makes hundreds of thousands of them.
void appendHex(std::string &text, unsigned value, int digits, bool upper)
{
    const char *const alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[8];
    int length = 0;
    do {
        buffer[length++] = alphabet[value & 0xF];
        value >>= 4;
    } while (value != 0);
    text.append(static_cast<std::size_t>(std::max(digits - length, 0)), '0');
    while (length > 0)
        text += buffer[--length];
}

// Dumps 16 bytes to a line; false when a byte was refused.
bool dump(const ByteReader &byteAt, int maxIndex, std::vector<std::string> &lines,
          const std::function<std::string(int)> &prefix, bool blockLines)
{
    // maxIndex is inclusive: 17 gives a full line and a second one with two bytes.
    for (int first = 0; first <= maxIndex; first += 16) {
        // Separates blocks of 256 bytes, with no blank line before the first.
        if (blockLines && first > 0 && first % 0x100 == 0)
            lines.push_back(blankLine);
        std::string line = prefix(first);
        for (int position = 0; position < 16 && first + position <= maxIndex; ++position) {
            const std::string byte = byteAt(first + position);
            // The line under construction is dropped; finished lines stay in the vector.
            if (byte == "error")
                return false;
            line += byteSeparator(position);
            line += byte;
        }
        lines.push_back(line);
    }
    return true;
}

} // namespace

std::string romByteCount(int count) { return format("Anzahl ROM Bytes:%i", count); }

std::string eepromLinePrefix(int index)
{
    // Index 0 ends in a space instead of a colon; both forms are six characters wide, so the
    // columns line up.
    if (index == 0)
        return "0x000 ";
    return format("0x%03X:", index);
}

std::string romLinePrefix(int index)
{
    std::string text = "0x";
    appendHex(text, static_cast<unsigned>(index), 4, true);
    text += "/$";
    appendHex(text, static_cast<unsigned>(index / 2), 4, true);
    text += ": ";
    return text;
}

// Groups the bytes in pairs, with a space at the middle: 0011.2233.4455.6677 8899.
const char *byteSeparator(int position)
{
    switch (position) {
    case 2:
    case 4:
    case 6:
    case 10:
    case 12:
    case 14:
        return ".";
    case 8:
        return " ";
    default:
        return "";
    }
}

std::vector<std::string> eepromDump(const ByteReader &byteAt, int maxIndex)
{
    std::vector<std::string> lines;
    // The result is ignored here, so a caller that must know of a refusal has to notice it in its
    // own byteAt.
    dump(byteAt, maxIndex, lines, eepromLinePrefix, false);
    return lines;
}

std::vector<std::string> romDump(const ByteReader &byteAt, int maxIndex)
{
    std::vector<std::string> lines;
    dump(byteAt, maxIndex, lines, romLinePrefix, true);
    return lines;
}

// Byte texts go in as "%s" puts them: up to a NUL character.
std::string romDifference(int index, const std::string &file1, const std::string &file2)
{
    std::string text = "ROM " + romLinePrefix(index);
    text += " File1:0x";
    text += file1.c_str();
    text += " - File2:0x";
    text += file2.c_str();
    return text;
}

std::string eepromDifference(int index, const std::string &file1, const std::string &file2)
{
    std::string text = index <= 15 ? "EE0x0" : "EE0x";
    appendHex(text, static_cast<unsigned>(index), 1, false);
    text += ": File1:0x";
    text += file1.c_str();
    text += " - File2:0x";
    text += file2.c_str();
    return text;
}

std::string idDifference(const std::string &file1, const std::string &file2)
{
    return format("ID: File1:0x%s - File2:0x%s", file1.c_str(), file2.c_str());
}

std::string configDifference(const std::string &file1, const std::string &file2)
{
    return format("CONFIG: File1:0x%s - File2:0x%s", file1.c_str(), file2.c_str());
}

std::string eepromTotal(int count) { return format("%4i gefundene Unterschiede im EEprom", count); }
std::string romTotal(int count) { return format("%4i gefundene Unterschiede im ROM", count); }
std::string idTotal(int count) { return format("%4i gefundene Unterschiede in ID", count); }
std::string configTotal(int count) { return format("%4i gefundene Unterschiede in Config", count); }

} // namespace infotext
