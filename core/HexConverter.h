#pragma once

#include <string>

// Turns image byte texts into values. It never fails: every pair of
// characters gives a value 0..255, the way the firmware tools always did.
class HexConverter {
public:
    // The value 0..255 of the first two characters of text, high digit
    // first. A missing character counts as code 0; an empty text gives 0.
    int HexByteToInt(const std::string &text) const;
    // Four characters "0"/"1" for the nibble of one character.
    std::string HexDigitToBinText(char c) const;
    // The value of eight characters "0"/"1", first one most significant.
    int BinTextToInt(const std::string &bits) const;
};

// The one converter instance every user calls.
extern const HexConverter hexConverter;
