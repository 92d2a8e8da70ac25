#pragma once

#include "HexBuilder.h"
#include "MainWindowTest.h"

#include <array>
#include <cstdint>

class TFrameBlinkmuster;

namespace blinkfixtures
{

using Table = std::array<std::uint8_t, 256>;

// The high byte of every table word: the firmware's tables are retlw
// instructions (0x34kk), and the page must never touch it.
constexpr std::uint16_t TableOpcode = 0x3400;

// A table whose four addresses differ where the tests look:
//  address 1: count 10, stretch 10, flags 0x7B (Loop, Out#1..3 in use,
//             untouched bits 1 and 3 set), step s on for Out#1 when s is
//             even, for Out#2 when s % 3 == 0, bits 4..7 of every step 0x50;
//  address 2: count 20, stretch 25, flags 0xF0, steps 0x0F;
//  address 3: as address 1 in count, stretch and flags, steps 0x02;
//  address 4: count 5, stretch 200, flags 0x80, steps 0x08.
// Entries 50..52 and 56..63 of block b hold 0xA0 + 16b + i % 16.
Table sampleTable();

// The firmware of the 4-output blink variant (code 0x1) with the table in
// program words 0x300..0x3FF, ID and configuration, so a load asks nothing.
HexBuilder blinkImage(const Table &table);

} // namespace blinkfixtures

// The real window with the 4-output blink page of a loaded image.
class BlinkPageTest : public MainWindowTest
{
protected:
    // Loads the image from the temporary folder; the load must run to its end.
    void load(const blinkfixtures::Table &table, const QString &name = "blink.hex");
    TFrameBlinkmuster &page() const;
    // The low byte of program word 0x300 + entry as the image holds it.
    std::string romLow(int entry) const;
    std::string romHigh(int entry) const;
};
