/*
 * Builds the German and English text lines for the info dialog: hex dumps, single differences and
 * totals. Both dumps run through one routine that fetches bytes by callback, so nothing here
 * touches the image itself. The ROM line prefix serves the dump and the difference lines alike,
 * which keeps their addresses in the same form.
 */
#include "app/info/InfoText.h"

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

// The second number is half the index: 0x20 and 0x21 both give $0010.
std::string romLinePrefix(int index) { return format("0x%04X/$%04X: ", index, index / 2); }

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

std::string romDifference(int index, const std::string &file1, const std::string &file2)
{
    return format("ROM %s File1:0x%s - File2:0x%s", romLinePrefix(index).c_str(), file1.c_str(),
                  file2.c_str());
}

std::string eepromDifference(int index, const std::string &file1, const std::string &file2)
{
    // %x does not pad, so one-digit indexes get an extra zero: 10 gives EE0x0a, 16 gives EE0x10.
    return format("EE%s%x: File1:0x%s - File2:0x%s", index <= 15 ? "0x0" : "0x", index, file1.c_str(),
                  file2.c_str());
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
