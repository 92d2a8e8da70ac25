#pragma once

#include "HexBuilder.h"

#include <cstdint>
#include <map>

// Firmware images of the 10-output blink decoder: the pattern tables in the
// low bytes of retlw words (0x34kk) at 0x300..0x6FF.
class LedBlinkImage {
public:
    explicit LedBlinkImage(int variantCode);

    // Every entry the test does not set holds a byte of its own, so an entry
    // moved or lost by the page shows.
    static int fillerByte(int entry) { return (entry * 7 + 3) & 0xFF; }

    // Entry index (0..255) of address 1..4.
    LedBlinkImage &entry(int address, int index, int value);
    // A sound block: count, stretch pair, flags, nothing else.
    LedBlinkImage &block(int address, int count, int stretchLow, int stretchHigh, int flagsA, int flagsB);
    // Leaves the table words out: the load's blank FF bytes remain.
    LedBlinkImage &blankTables();

    // The table byte of entry e (0..1023) as written into the file.
    int tableByte(int e) const;
    HexBuilder builder() const;

private:
    int code;
    bool blank = false;
    std::map<int, int> entries; // table entry -> byte
};
