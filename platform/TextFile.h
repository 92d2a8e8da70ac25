#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The most characters of one line a reader holds: about 7.8 times the
// longest HEX record (255 data bytes, 523 characters with its CR LF), far
// beyond every line the program's files hold.
constexpr std::size_t TextLineLengthMax = 4096;

// A text file's lines. A line longer than TextLineLengthMax keeps its first
// TextLineLengthMax characters and the rest is skipped, so memory stays
// bounded; its index is in longLines, for a reader that must not take the
// cut line for the whole one.
struct TextLines {
    std::vector<std::string> lines;
    std::vector<std::size_t> longLines; // indices from 0, rising

    bool isLong(std::size_t index) const;
};

// Reads a text file as 8-bit lines; a line ends at CR LF, LF or CR, and a
// line end at the very end adds no empty line. Reading stops once lineLimit
// lines are read, so the result holds at most lineLimit lines; a caller that
// refuses more than N lines asks for N + 1. Throws PlatformError when the
// name is no regular file (a device or pipe may block or never end), or when
// it cannot be opened or read.
TextLines readMarkedTextLines(const QString &fileName, std::size_t lineLimit);

// The lines of readMarkedTextLines alone, long ones cut, for a reader whose
// outcome the first TextLineLengthMax characters of a line decide.
std::vector<std::string> readTextLines(const QString &fileName, std::size_t lineLimit);

// Writes 8-bit lines, each followed by CR LF. The file is replaced whole or
// not at all: a failed write leaves an existing file untouched. Only an
// existing writable file in a folder without write access is overwritten in
// place, since no new file can be put beside it; a failed write may then
// leave it cut short. Throws PlatformError on failure.
void writeTextLines(const QString &fileName, const std::vector<std::string> &lines);

// The bytes of a text file as they stand, line ends included. Throws
// PlatformError when it is no plain file, cannot be opened or read, or is
// larger than sizeLimit bytes.
std::string readTextFile(const QString &fileName, std::size_t sizeLimit);

// Writes the bytes as they stand, replaced whole or not at all like
// writeTextLines. Throws PlatformError on failure.
void writeTextFile(const QString &fileName, const std::string &content);

} // namespace platform
