#pragma once

#include <QString>

#include <string>
#include <vector>

namespace platform {

// Reads a text file as 8-bit lines; a line ends at CR LF, LF or CR, and a
// line end at the very end adds no empty line. Throws PlatformError when the
// file cannot be opened or read.
std::vector<std::string> readTextLines(const QString &fileName);

// Writes 8-bit lines, each followed by CR LF. The file is replaced whole or
// not at all: a failed write leaves an existing file untouched. Throws
// PlatformError on failure.
void writeTextLines(const QString &fileName, const std::vector<std::string> &lines);

// The bytes of a text file as they stand, line ends included. Throws
// PlatformError when it is no plain file or cannot be opened or read.
std::string readTextFile(const QString &fileName);

// Writes the bytes as they stand, replaced whole or not at all like
// writeTextLines. Throws PlatformError on failure.
void writeTextFile(const QString &fileName, const std::string &content);

// Splits 8-bit text into lines the way readTextLines does.
std::vector<std::string> splitLines(const std::string &text);

} // namespace platform
