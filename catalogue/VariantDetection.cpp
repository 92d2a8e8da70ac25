/*
 * Recognises a firmware image from fixed bytes and maps its chip byte to configuration data and a
 * display suffix. chipFamilySuffix takes the text chipFamilyConfig returns, so both must keep the
 * same literals. An image that matches nothing yields 0, None or an empty text.
 */
#include "catalogue/VariantDetection.h"

#include "core/HexConverter.h"

namespace
{

constexpr int kTurntableCodeIndex = 274; // low byte of word 137
constexpr int kChipFamilyIndex = 124;    // low byte of word 62

} // namespace

int detectVariantId(const ProgramImage &rom)
{
    int code = 0;
    for (int word = 0; word < 3; ++word) {
        // The shift follows the word's position, so a skipped word leaves its byte 0: words 3005,
        // 0000, 3012 give 0x120005.
        if (rom[2 * word + 1] == "30")
            code += hexConverter.HexByteToInt(rom[2 * word]) << (8 * word);
    }
    if (code != 0)
        return code;
    // Also reached when the first three words are all "movlw 0", since their sum is 0 too.
    if (rom[kTurntableCodeIndex] == "2F")
        return 0x30FF;
    if (rom[kTurntableCodeIndex] == "17")
        return 0x17E800;
    return 0;
}

AddressFormat detectAddressFormat(const ProgramImage &rom)
{
    const auto word = [&rom](int index, const char *low, const char *high) {
        return rom[index] == low && rom[index + 1] == high;
    };
    if (word(16, "8B", "1C"))
        return AddressFormat::Motorola;
    if (word(16, "05", "19"))
        return AddressFormat::Dcc;
    if (word(16, "0C", "1C")) {
        if (word(70, "8B", "1C"))
            return AddressFormat::Motorola;
        if (word(70, "05", "19"))
            return AddressFormat::Dcc;
    }
    return AddressFormat::None;
}

std::string chipFamilyConfig(const ProgramImage &rom)
{
    if (rom[kChipFamilyIndex] == "60")
        return "CC01";
    if (rom[kChipFamilyIndex] == "80")
        return "CC33";
    return {};
}

std::string chipFamilySuffix(const std::string &defaultConfig)
{
    if (defaultConfig == "CC01")
        return " (12F629/16F630)";
    if (defaultConfig == "CC33")
        return " (16F684/688)";
    return {};
}

std::string variantUrl(const std::string &documentationBase, const VariantEntry &entry)
{
    return documentationBase + entry.documentationPath;
}
