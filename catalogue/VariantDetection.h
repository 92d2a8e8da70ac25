#pragma once

#include "catalogue/VariantEntry.h"

#include <array>
#include <string>

// Recognition reads a handful of fixed program words of a loaded image.
// Every test compares one byte text exactly with a two-character literal.

// Program memory by HEX byte address: word w is bytes 2w (low) and 2w+1 (high).
using ProgramImage = std::array<std::string, 16384>;

enum class AddressFormat { None, Motorola, Dcc };

// The literals of the first three instructions "movlw k" (0x30kk), word 0
// lowest; a word with another high byte contributes 0. When that gives 0,
// the low byte of word 137 tells the two turntable firmwares.
int detectVariantId(const ProgramImage &rom);

// Word 8 decides (0x1C8B Motorola, 0x1905 DCC); when it is 0x1C0C, word 35
// decides with the same two values.
AddressFormat detectAddressFormat(const ProgramImage &rom);

// Default configuration data of the chip family, from the low byte of
// word 62: "CC01" (12F629/16F630), "CC33" (16F684/688) or empty.
std::string chipFamilyConfig(const ProgramImage &rom);

// The status-bar suffix for a family's configuration data, or empty.
std::string chipFamilySuffix(const std::string &defaultConfig);

// The documentation page of an entry: the base followed by its path.
std::string variantUrl(const std::string &documentationBase, const VariantEntry &entry);
