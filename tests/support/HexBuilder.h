#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Builds the text of an Intel HEX file of a PIC mid-range image, the way a
// PIC assembler writes it, independently of the program's own writer:
// program words, the four ID words, the configuration word and EEPROM bytes.
class HexBuilder {
public:
    // Program word at PIC word address (0..0xFFF).
    HexBuilder &word(int wordAddress, std::uint16_t value);
    HexBuilder &words(int firstWordAddress, const std::vector<std::uint16_t> &values);
    // The four ID words; each holds one digit 0..15 in its low nibble.
    HexBuilder &id(int d0, int d1, int d2, int d3);
    HexBuilder &config(std::uint16_t value);
    // EEPROM byte index 0..255.
    HexBuilder &eeprom(int index, std::uint8_t value);
    HexBuilder &eepromBytes(int firstIndex, const std::vector<std::uint8_t> &values);
    // Write hex digits in lower case.
    HexBuilder &lowerCase(bool on = true);

    // The lines, without line ends: the extended linear address record,
    // program memory, ID, configuration, EEPROM, end record.
    std::vector<std::string> lines() const;
    // The whole file with the given line end after every line.
    std::string text(const std::string &lineEnd = "\r\n") const;
    // Writes text() to a file; returns the name.
    QString writeTo(const QString &fileName, const std::string &lineEnd = "\r\n") const;

    // One record with its checksum, e.g. record(0x4200, 0, {0x12, 0x00}).
    static std::string record(int address, int type, const std::vector<std::uint8_t> &data);

private:
    std::string cased(const std::string &line) const;

    std::map<int, std::uint16_t> program;
    std::optional<std::vector<int>> idDigits;
    std::optional<std::uint16_t> configWord;
    std::map<int, std::uint8_t> ee;
    bool lower = false;
};

// Writes lines joined by lineEnd (also after the last) to a file.
QString writeTextFile(const QString &fileName, const std::vector<std::string> &lines,
                      const std::string &lineEnd = "\r\n");
// The content of a file as 8-bit text.
std::string readFileBytes(const QString &fileName);
