#include "pages/ServoFiles.h"

#include "pages/ServoTable.h"
#include "platform/NumberConversion.h"

#include <algorithm>

namespace servofiles {

namespace {

std::optional<int> lineValue(const platform::TextLines &file, std::size_t index)
{
    if (file.isLong(index))
        return std::nullopt;
    const std::string &line = file.lines[index];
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

CurveFileContent readCurveLines(const platform::TextLines &file)
{
    CurveFileContent content;
    int count = static_cast<int>(file.lines.size());
    if (count > CurveLinesMax) {
        content.truncated = true;
        count = CurveLinesMax;
    }
    for (int i = 0; i < count; ++i) {
        const std::optional<int> value = lineValue(file, i);
        if (!value) {
            content.badLine = i;
            content.points.clear();
            break;
        }
        content.points.push_back(*value);
    }
    return content;
}

SetupFileContent readSetupLines(const platform::TextLines &file)
{
    SetupFileContent content;
    const int count = static_cast<int>(file.lines.size());
    if (count > SetupLines) {
        content.tooManyLines = true;
        return content;
    }
    // A missing line counts as a bad one: a short file names its first
    // missing line.
    std::vector<int> values;
    values.reserve(SetupLines);
    for (int line = 0; line < SetupLines; ++line) {
        const std::optional<int> value = line < count ? lineValue(file, line) : std::nullopt;
        if (!value) {
            content.badLine = line;
            return content;
        }
        values.push_back(*value);
    }
    for (int i = 0; i < ServoTable::HalfSize; ++i)
        content.pairs.emplace_back(values[2 * i], values[2 * i + 1]);
    return content;
}

} // namespace servofiles
