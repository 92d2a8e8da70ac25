#pragma once

#include <functional>
#include <string>
#include <vector>

// The texts of the info dialog: the dump lines of the EEPROM and of program
// memory, the difference lines and the totals of a comparison. Plain text,
// no widgets.
namespace infotext {

// Reads one byte text of the image; "error" when the index was refused.
using ByteReader = std::function<std::string(int index)>;

// "Anzahl ROM Bytes:%i" with the number of program-memory bytes.
std::string romByteCount(int count);

// The start of an EEPROM dump line: "0x000 " for the first, "0x010:" etc.
std::string eepromLinePrefix(int index);
// The start of a program-memory dump line: "0x0010/$0008: " (byte index and
// PIC word address).
std::string romLinePrefix(int index);
// What stands before the byte at position 0..15 of a dump line: "." before
// 2, 4, 6, 10, 12, 14, a blank before 8, nothing otherwise.
const char *byteSeparator(int position);

// The dump of bytes 0..maxIndex, 16 to a line. Stops at the first byte read
// as "error": that line and everything after it are left out. The program
// memory dump has a line of one blank before every block of 256 bytes but
// the first.
std::vector<std::string> eepromDump(const ByteReader &byteAt, int maxIndex);
std::vector<std::string> romDump(const ByteReader &byteAt, int maxIndex);

// Difference lines; file1 is the image, file2 the second file.
std::string romDifference(int index, const std::string &file1, const std::string &file2);
std::string eepromDifference(int index, const std::string &file1, const std::string &file2);
std::string idDifference(const std::string &file1, const std::string &file2);
std::string configDifference(const std::string &file1, const std::string &file2);

// The totals, right-aligned in four places.
std::string eepromTotal(int count);
std::string romTotal(int count);
std::string idTotal(int count);
std::string configTotal(int count);

// The line of one blank that stands before the ID and configuration
// differences, the ROM blocks and the totals.
inline const std::string blankLine = " ";

} // namespace infotext
