#pragma once

#include "HexBuilder.h"

#include <array>
#include <cstdint>

// A servo decoder image: the variant code, DCC format, ID and configuration
// (so a load asks nothing), and a servo table in program words 0x500-0x6FF
// as the firmware holds it: retlw words (high byte 0x34) whose low bytes
// are the table. The table's bytes are given half by half.
struct ServoImage {
    int variant = 0xD3;
    std::array<std::uint8_t, 256> halfA{};
    std::array<std::uint8_t, 256> halfB{};
    std::array<std::uint8_t, 8> pulses{0x20, 0x40, 0x21, 0x41, 0x22, 0x42, 0x23, 0x43};
    std::uint8_t sw1 = 0x01;       // EEPROM byte 0
    std::uint8_t threshold = 0x28; // EEPROM byte 0x30

    // Entry e of curve k (1..4), as the page lays the records out.
    std::uint8_t &entry(int k, int e);

    HexBuilder build() const;
};

// A distinct, recognisable table: point i of curve k holds (7k + 3i) mod 128,
// the relay on at every fifth point; count 10 + k, stretch 5 * k, flags,
// address bytes and a switch mask of bit k - 1; the other entries 0x10 + k.
ServoImage patternedServoImage(int variant);

constexpr std::uint16_t kRetlw = 0x3400;
