/*
 * Converts curves and the whole table to decimal lines and back. Reading goes line by line and
 * ends at the first line that is no integer; the result then carries both the values before it and
 * its index, and the caller decides what to do with them. Numbers that parse but do not fit a byte
 * are limited, not reported.
 */
#include "pages/ServoFiles.h"

#include "pages/ServoTable.h"
#include "platform/NumberConversion.h"

#include <algorithm>

namespace servofiles {

namespace {

// Keeps two cases apart: "300" is a number and becomes 255, while "abc" gives nothing. Latin-1
// maps each byte to one character, so odd bytes reach the number check instead of failing to
// decode.
std::optional<int> lineValue(const std::string &line)
{
    int value = 0;
    if (!platform::tryStrToInt(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())), value))
        return std::nullopt;
    return storedValue(value);
}

} // namespace

// Writes raw entries, so position 72 with its relay on is saved as 200. The limited count gives at
// least one line, even for a stored count of 0.
std::vector<std::string> curveLines(const CurveRecord &record)
{
    std::vector<std::string> lines;
    const int count = record.drawnCount();
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string(record[i]));
    return lines;
}

std::vector<std::string> setupLines(const ServoTable &table)
{
    std::vector<std::string> lines;
    lines.reserve(SetupLines);
    for (int i = 0; i < ServoTable::HalfSize; ++i) {
        lines.push_back(std::to_string(table.HalfA[i]));
        lines.push_back(std::to_string(table.HalfB[i]));
    }
    return lines;
}

int storedValue(int value) { return std::clamp(value, 0, 255); }

CurveFileContent readCurveLines(const std::vector<std::string> &lines)
{
    CurveFileContent content;
    int count = static_cast<int>(lines.size());
    if (count > CurveLinesMax) {
        content.truncated = true;
        count = CurveLinesMax;
    }
    // Lines past the limit are never parsed, so a fault in them goes unreported.
    for (int i = 0; i < count; ++i) {
        const std::optional<int> value = lineValue(lines[i]);
        if (!value) {
            content.badLine = i;
            break;
        }
        content.points.push_back(*value);
    }
    return content;
}

SetupFileContent readSetupLines(const std::vector<std::string> &lines)
{
    SetupFileContent content;
    const int count = static_cast<int>(lines.size());
    if (count > SetupLines) {
        content.tooManyLines = true;
        return content;
    }
    // A missing line counts as a bad one; the pair's first line is named.
    const auto valueAt = [&](int index) { return index < count ? lineValue(lines[index]) : std::nullopt; };
    // With five valid lines, pairs 0 and 1 are kept; pair 2 lacks its second line, so badLine
    // becomes 4.
    for (int i = 0; i < ServoTable::HalfSize; ++i) {
        const std::optional<int> a = valueAt(2 * i);
        const std::optional<int> b = valueAt(2 * i + 1);
        if (!a.has_value() || !b.has_value()) {
            content.badLine = 2 * i;
            break;
        }
        content.pairs.emplace_back(a.value(), b.value());
    }
    return content;
}

} // namespace servofiles
