#pragma once

#include <array>
#include <string>

// The blink patterns of the 10-output LED decoder: the low bytes of the
// program words 0x300..0x6FF, one block of 256 bytes per decoder address.
// Plain arithmetic on the working copy, no widgets.
namespace ledblink {

constexpr int AddressCount = 4;
constexpr int BlockSize = 256;
constexpr int TableSize = AddressCount * BlockSize;
constexpr int OutputCount = 10;
constexpr int MaxSteps = 100; // steps a block holds
constexpr int MinCount = 1;
constexpr int MaxCount = 100;
constexpr int MinStretch = 1;

// Entries within a block.
constexpr int StepsA = 0;        // steps 0..99: bits 0..3 = outputs 1..4 on
constexpr int FlagsA = 100;      // bit 0 loop, bits 4..7 outputs 1..4 in use
constexpr int CountEntry = 101;  // step count
constexpr int StretchLow = 102;
constexpr int FlagsB = 103;      // bits 0..5 outputs 5..10 in use
constexpr int StretchHigh = 104;
constexpr int StepsB = 128;      // steps 0..99: bits 0..5 = outputs 5..10 on
// A copy takes this many entries; the block's last entry stays.
constexpr int CopiedEntries = 255;

using Table = std::array<int, TableSize>;

// Block base of decoder address 1..4: 0, 256, 512, 768.
constexpr int blockBase(int address) { return (address - 1) * BlockSize; }
// The image byte that holds entry e: the low byte of program word 0x300 + e.
constexpr int romIndex(int entry) { return 0x600 + 2 * entry; }

// The stretch factor's storage differs between the firmware generations.
enum class StretchCoding {
    Base255, // from V3.60: high part from 1, low part 0..254, 1..30000
    Direct,  // up to V3.59: the low part alone, 1..200
};
StretchCoding stretchCodingFor(int variantId);
int stretchMax(StretchCoding coding);
// As the image holds it, also outside the range (blank bytes give 65025).
int decodeStretch(const Table &table, int base, StretchCoding coding);
// Stores a value already inside the range (1..stretchMax).
void encodeStretch(Table &table, int base, StretchCoding coding, int value);

// One bit of the block: entry offset and bit number.
struct BlockBit {
    int entry;
    int bit;
};
// Output 1..10 at step 0..99.
BlockBit stepBit(int output, int step);
// The in-use flag of output 1..10.
BlockBit inUseBit(int output);
constexpr BlockBit LoopBit{FlagsA, 0};
bool testBit(const Table &table, int base, BlockBit where);
void putBit(Table &table, int base, BlockBit where, bool on);

// "Zeit-Raster = ..." and "Gesamtzeit = ...", from ms up to hours, with a
// decimal point as their C formats print it. The drawing arithmetic is
// the 4-output page's (pages/BlinkDrawing.h).
std::string rasterText(int stretch);
std::string totalText(int count, int stretch);

} // namespace ledblink
