/*
 * Collects the parts of a firmware image and renders them as Intel HEX lines. The setters store
 * values and return the builder, so calls can be chained in any order; lines() fixes the order of
 * the output. text() and writeTo() both take their content from lines(), which leaves the builder
 * unchanged, so it can be altered and rendered again. Parts that were not set produce no record.
 */
#include "HexBuilder.h"

#include <QFile>

#include <cctype>
#include <cstdio>

std::string HexBuilder::record(int address, int type, const std::vector<std::uint8_t> &data)
{
    // The checksum covers the length, address and type bytes as well as the data, so they go
    // through the same loop.
    std::vector<int> bytes{static_cast<int>(data.size()), (address >> 8) & 0xFF, address & 0xFF, type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    int sum = 0;
    std::string line = ":";
    // Two hex digits and the terminating zero.
    char buffer[3];
    for (int byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", byte & 0xFF);
        line += buffer;
        sum += byte;
    }
    // The two's complement of the sum. For record(0x4200, 0, {0x12, 0x00}) the bytes add up to
    // 0x56, giving AA. The outer modulo turns 256 into 0 when the sum is already a multiple of
    // 256.
    std::snprintf(buffer, sizeof buffer, "%02X", (256 - sum % 256) % 256);
    return line + buffer;
}

HexBuilder &HexBuilder::word(int wordAddress, std::uint16_t value)
{
    // A later value for the same address replaces the earlier one, so a test can start from a
    // ready image and change single words.
    program[wordAddress] = value;
    return *this;
}

HexBuilder &HexBuilder::words(int firstWordAddress, const std::vector<std::uint16_t> &values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        program[firstWordAddress + static_cast<int>(i)] = values[i];
    return *this;
}

HexBuilder &HexBuilder::id(int d0, int d1, int d2, int d3)
{
    idDigits = std::vector<int>{d0, d1, d2, d3};
    return *this;
}

HexBuilder &HexBuilder::config(std::uint16_t value)
{
    configWord = value;
    return *this;
}

HexBuilder &HexBuilder::eeprom(int index, std::uint8_t value)
{
    ee[index] = value;
    return *this;
}

HexBuilder &HexBuilder::eepromBytes(int firstIndex, const std::vector<std::uint8_t> &values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        ee[firstIndex + static_cast<int>(i)] = values[i];
    return *this;
}

HexBuilder &HexBuilder::lowerCase(bool on)
{
    lower = on;
    return *this;
}

std::string HexBuilder::cased(const std::string &line) const
{
    if (!lower)
        return line;
    std::string result = line;
    // std::tolower is undefined for negative values, hence the cast to unsigned char.
    for (char &c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::vector<std::string> HexBuilder::lines() const
{
    std::vector<std::string> out{cased(":020000040000FA")};
    // Program words in runs of consecutive words within 8-word blocks.
    for (auto it = program.begin(); it != program.end();) {
        const int start = it->first;
        std::vector<std::uint8_t> data;
        int next = start;
        // A run ends at a gap or at a multiple of eight words, which limits a record to 16 data
        // bytes. Words 6 to 9 give two records, at byte addresses 0x000C and 0x0010. The map's
        // ascending order is what makes neighbours follow each other.
        while (it != program.end() && it->first == next && (next / 8) == (start / 8)) {
            // Low byte first; the record address is in bytes, hence twice the word address.
            data.push_back(it->second & 0xFF);
            data.push_back(it->second >> 8);
            ++next;
            ++it;
        }
        out.push_back(cased(record(start * 2, 0, data)));
    }
    if (idDigits) {
        std::vector<std::uint8_t> data;
        // Each digit fills a whole word: the value in the low nibble, the high byte zero.
        for (int digit : *idDigits) {
            data.push_back(static_cast<std::uint8_t>(digit & 0x0F));
            data.push_back(0);
        }
        out.push_back(cased(record(0x4000, 0, data)));
    }
    // Byte address 0x400E is word address 0x2007.
    if (configWord)
        out.push_back(cased(record(0x400E, 0, {static_cast<std::uint8_t>(*configWord & 0xFF),
                                               static_cast<std::uint8_t>(*configWord >> 8)})));
    // Same grouping as for program words, but each EEPROM byte takes a word of its own with a zero
    // high byte: index 3 lies at 0x4206.
    for (auto it = ee.begin(); it != ee.end();) {
        const int start = it->first;
        std::vector<std::uint8_t> data;
        int next = start;
        while (it != ee.end() && it->first == next && (next / 8) == (start / 8)) {
            data.push_back(it->second);
            data.push_back(0);
            ++next;
            ++it;
        }
        out.push_back(cased(record(0x4200 + start * 2, 0, data)));
    }
    out.push_back(cased(":00000001FF"));
    return out;
}

std::string HexBuilder::text(const std::string &lineEnd) const
{
    std::string result;
    for (const std::string &line : lines())
        result += line + lineEnd;
    return result;
}

QString HexBuilder::writeTo(const QString &fileName, const std::string &lineEnd) const
{
    return writeTextFile(fileName, lines(), lineEnd);
}

// Returns an empty name when the file cannot be opened. Without the Text flag lineEnd reaches the
// file unchanged on every platform.
QString writeTextFile(const QString &fileName, const std::vector<std::string> &lines,
                      const std::string &lineEnd)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    for (const std::string &line : lines) {
        file.write(line.data(), static_cast<qint64>(line.size()));
        file.write(lineEnd.data(), static_cast<qint64>(lineEnd.size()));
    }
    return fileName;
}

// An empty result stands for an empty file as well as for one that cannot be opened.
std::string readFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}
