#pragma once

#include "platform/TextFile.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class CurveRecord;
class ServoTable;

// The servo page's two small text files, one decimal integer per line:
// a curve file (.cur) holds the points of one curve, a setup file (.set)
// the whole servo table, its two halves interleaved (line 2i half A entry
// i, line 2i + 1 half B entry i). Pure formatting and parsing; the page's
// dialogs and messages are in ServoFileActions.
namespace servofiles {

constexpr int CurveLinesMax = 100;
constexpr int SetupLines = 512;

// The points of a curve, as many as its count limited to 1..100.
std::vector<std::string> curveLines(const CurveRecord &record);
// The whole table, 512 lines.
std::vector<std::string> setupLines(const ServoTable &table);

// What a file's number becomes in the table: above 255 it is 255, below 0
// it is 0, so every entry stays a byte.
int storedValue(int value);

// A file is used whole or not at all: when a line is bad (no integer, or
// one of the file's longLines, whatever its first characters read),
// nothing of the file is to be stored.
struct CurveFileContent {
    bool truncated = false;        // more than 100 lines: only the first 100 are used
    std::vector<int> points;       // the values read; empty when a line is bad
    std::optional<int> badLine;    // the first bad line (from 0)
};
CurveFileContent readCurveLines(const platform::TextLines &file);

struct SetupFileContent {
    bool tooManyLines = false;                // more than 512: nothing is used
    std::vector<std::pair<int, int>> pairs;   // half A and B entry i; empty when a line is bad
    std::optional<int> badLine;               // the first bad or missing line (from 0)
};
SetupFileContent readSetupLines(const platform::TextLines &file);

} // namespace servofiles
