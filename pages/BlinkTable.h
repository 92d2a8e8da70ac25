#pragma once

#include <algorithm>
#include <array>

// The working copy of a blink-pattern table: one byte value 0..255 per
// entry, each the low byte of one program word. The bit helpers touch only
// the bit they are given, so the bits a page does not own go back as read.
namespace blink
{

constexpr bool bitSet(int entry, int bit) { return (entry >> bit & 1) != 0; }

constexpr int withBit(int entry, int bit, bool on) { return on ? entry | 1 << bit : entry & ~(1 << bit); }

// A typed count or stretch outside its range is taken at the nearest end.
constexpr int clampToRange(int value, int minimum, int maximum) { return std::clamp(value, minimum, maximum); }

// Copies a whole address block, the entries the page never edits included.
template <std::size_t N>
void copyBlock(std::array<int, N> &table, int toBase, int fromBase, int blockSize)
{
    if (toBase == fromBase)
        return;
    for (int i = 0; i < blockSize; ++i)
        table[static_cast<std::size_t>(toBase + i)] = table[static_cast<std::size_t>(fromBase + i)];
}

// The 4-output table: program words 0x300..0x3FF, four blocks of 64 entries.
namespace four
{
constexpr int FirstWord = 0x300;
constexpr int Entries = 256;
constexpr int BlockSize = 64;
constexpr int MaxSteps = 50;
constexpr int CountEntry = 53;
constexpr int StretchEntry = 54;
constexpr int FlagsEntry = 55;
constexpr int LoopBit = 0;
constexpr int MinCount = 1;
constexpr int MaxCount = 50;
constexpr int MinStretch = 1;
constexpr int MaxStretch = 200;

// Program byte index of entry i: the low byte of word 0x300 + i.
constexpr int romIndex(int entry) { return 2 * (FirstWord + entry); }
// Block base of address 1..4.
constexpr int blockBase(int address) { return BlockSize * (address - 1); }
// In-use flag of output 1..4 in the flags entry.
constexpr int inUseBit(int output) { return 3 + output; }
// On-bit of output 1..4 in a step entry.
constexpr int stepBit(int output) { return output - 1; }
} // namespace four

} // namespace blink
