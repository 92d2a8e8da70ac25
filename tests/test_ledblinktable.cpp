// The 10-output blink table: stretch codings, bit layout, copy, time texts
// and the drawing arithmetic it shares with the 4-output page, without
// widgets.

#include "pages/BlinkDrawing.h"
#include "pages/BlinkTable.h"
#include "pages/LedBlinkTable.h"

#include <gtest/gtest.h>

using namespace ledblink;

namespace
{

// Gives each entry a fixed byte, so that a test does not start from zeros alone. The mask keeps
// values within one byte: entry 20 gives 265, stored as 9.
Table filledTable()
{
    Table table{};
    for (int e = 0; e < TableSize; ++e)
        table[e] = (e * 13 + 5) & 0xFF;
    return table;
}

} // namespace

// Entries are the low bytes of two-byte program words, so neighbours lie two apart in Hex_ROM.
// Word 0x300 gives index 0x600 for entry 0, and word 0x6FF gives 0xDFE for entry 1023. Addresses
// count from 1, so blockBase(4) is 768.
TEST(LedBlinkTable, EntriesLieInTheLowBytesOfWords0x300To0x6FF)
{
    EXPECT_EQ(romIndex(0), 0x600);
    EXPECT_EQ(romIndex(1023), 0xDFE);
    // Address N, entry i: Hex_ROM[0x400 + 0x200 N + 2 i].
    for (int address = 1; address <= 4; ++address)
        for (int i : {0, 101, 255})
            EXPECT_EQ(romIndex(blockBase(address) + i), 0x400 + 0x200 * address + 2 * i);
}

TEST(LedBlinkTable, NewerCodingCountsInBase255)
{
    // The pair means low + 255 * (high - 1), so the high part starts at 1 and the low part stays
    // below 255. 30000 is 165 + 255 * 117, hence high 118; 255 is 0 + 255 * 1, hence high 2.
    struct {
        int value, low, high;
    } const cases[] = {{30000, 165, 118}, {255, 0, 2}, {254, 254, 1}, {1, 1, 1}, {510, 0, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        Table table = filledTable();
        encodeStretch(table, 512, StretchCoding::Base255, c.value);
        EXPECT_EQ(table[512 + StretchLow], c.low);
        EXPECT_EQ(table[512 + StretchHigh], c.high);
        EXPECT_EQ(decodeStretch(table, 512, StretchCoding::Base255), c.value);
    }
    // Every value of the range survives the round trip within a byte pair.
    Table table{};
    for (int v = 1; v <= 30000; ++v) {
        encodeStretch(table, 0, StretchCoding::Base255, v);
        ASSERT_LE(table[StretchHigh], 255);
        ASSERT_EQ(decodeStretch(table, 0, StretchCoding::Base255), v);
    }
}

TEST(LedBlinkTable, StoredPairsOutsideTheRangeDecodeAsTheyStand)
{
    // Decoding uses the same formula without clamping: FF FF gives 255 + 255 * 254 = 65025, and a
    // high part of 0 gives 10 - 255 = -245.
    Table table{};
    table[StretchLow] = 0xFF;
    table[StretchHigh] = 0xFF;
    EXPECT_EQ(decodeStretch(table, 0, StretchCoding::Base255), 65025);
    table[StretchLow] = 10;
    table[StretchHigh] = 0;
    EXPECT_EQ(decodeStretch(table, 0, StretchCoding::Base255), -245);
    // The older firmware reads the low part alone.
    table[StretchHigh] = 7;
    EXPECT_EQ(decodeStretch(table, 0, StretchCoding::Direct), 10);
}

TEST(LedBlinkTable, OlderCodingClearsTheHighPart)
{
    Table table = filledTable();
    // The high part is written as 0, so that nothing of a pair in the other coding stays behind.
    encodeStretch(table, 256, StretchCoding::Direct, 200);
    EXPECT_EQ(table[256 + StretchLow], 200);
    EXPECT_EQ(table[256 + StretchHigh], 0);
}

TEST(LedBlinkTable, RangesByVariant)
{
    EXPECT_EQ(stretchCodingFor(0x1DD), StretchCoding::Base255);
    EXPECT_EQ(stretchCodingFor(0xDD), StretchCoding::Direct);
    struct {
        StretchCoding coding;
        int in, out;
    } const cases[] = {{StretchCoding::Base255, 31000, 30000}, {StretchCoding::Base255, 0, 1},
                       {StretchCoding::Base255, 30000, 30000}, {StretchCoding::Direct, 300, 200},
                       {StretchCoding::Direct, -5, 1},         {StretchCoding::Direct, 200, 200}};
    // Both limits belong to the range, and the upper one depends on the coding: 30000 for Base255,
    // 200 for Direct.
    for (const auto &c : cases)
        EXPECT_EQ(blink::clampToRange(c.in, MinStretch, stretchMax(c.coding)), c.out) << c.in;
    EXPECT_EQ(blink::clampToRange(150, MinCount, MaxCount), 100);
    EXPECT_EQ(blink::clampToRange(0, MinCount, MaxCount), 1);
    EXPECT_EQ(blink::clampToRange(100, MinCount, MaxCount), 100);
}

TEST(LedBlinkTable, OutputBitsAndFlags)
{
    // The outputs are split over two entries: output 4 has bit 3 of step entry 7, while output 5
    // begins at bit 0 of entry 135, 128 entries further on. The in-use flags split at the same
    // output, but the first group starts at bit 4 of its entry.
    struct {
        int output;
        BlockBit step7, inUse;
    } const cases[] = {
        {1, {7, 0}, {100, 4}},    {4, {7, 3}, {100, 7}},    {5, {135, 0}, {103, 0}},
        {7, {135, 2}, {103, 2}},  {10, {135, 5}, {103, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(stepBit(c.output, 7).entry, c.step7.entry);
        EXPECT_EQ(stepBit(c.output, 7).bit, c.step7.bit);
        EXPECT_EQ(inUseBit(c.output).entry, c.inUse.entry);
        EXPECT_EQ(inUseBit(c.output).bit, c.inUse.bit);
    }
    // Setting and clearing touch the one bit only.
    Table table{};
    table[768 + 103] = 0xC0;
    putBit(table, 768, inUseBit(6), true);
    EXPECT_EQ(table[768 + 103], 0xC2);
    EXPECT_TRUE(testBit(table, 768, inUseBit(6)));
    putBit(table, 768, inUseBit(6), false);
    EXPECT_EQ(table[768 + 103], 0xC0);
}

TEST(LedBlinkTable, CopyTakes255EntriesAndKeepsTheLast)
{
    Table table = filledTable();
    // The copy works in place, so the expected values need a snapshot taken before it. Only 255 of
    // the block's 256 entries are copied, and entry 255 of the target keeps its own value.
    const Table before = table;
    blink::copyBlock(table, 0, blockBase(4), CopiedEntries);
    for (int i = 0; i < 255; ++i)
        ASSERT_EQ(table[i], before[768 + i]) << i;
    EXPECT_EQ(table[255], before[255]);
    for (int e = 256; e < TableSize; ++e)
        ASSERT_EQ(table[e], before[e]) << e;
}

TEST(LedBlinkTable, TimeTextsFromMillisecondsToHours)
{
    // One unit of stretch is 20 ms, and the total is count * stretch * 20 ms. 49 * 20 = 980 ms
    // stays in milliseconds, 1000 ms becomes seconds and 60 s becomes minutes. The raster stays in
    // seconds even at 600 s, and negative values stay in milliseconds.
    struct {
        int count, stretch;
        const char *raster, *total;
    } const cases[] = {
        {10, 10, "Zeit-Raster = 200 ms", "Gesamtzeit = 2.0000 s"},
        {1, 1, "Zeit-Raster =  20 ms", "Gesamtzeit =  20 ms"},
        {100, 30000, "Zeit-Raster = 600.0000 s", "Gesamtzeit = 16.6667 h"},
        {49, 1, "Zeit-Raster =  20 ms", "Gesamtzeit = 980 ms"},
        {50, 1, "Zeit-Raster =  20 ms", "Gesamtzeit = 1.0000 s"},
        {3, 50, "Zeit-Raster = 1.0000 s", "Gesamtzeit = 3.0000 s"},
        {60, 50, "Zeit-Raster = 1.0000 s", "Gesamtzeit = 1.0000 min"},
        {50, 100, "Zeit-Raster = 2.0000 s", "Gesamtzeit = 1.6667 min"},
        {100, 3000, "Zeit-Raster = 60.0000 s", "Gesamtzeit = 1.6667 h"},
        // Blank bytes: the values as decoded.
        {100, 65025, "Zeit-Raster = 1300.5000 s", "Gesamtzeit = 36.1250 h"},
        {10, -245, "Zeit-Raster = -4900 ms", "Gesamtzeit = -49000 ms"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raster);
        EXPECT_EQ(rasterText(c.stretch), c.raster);
        EXPECT_EQ(totalText(c.count, c.stretch), c.total);
    }
}

TEST(LedBlinkTable, StepsSpanTheImageWidthLessTen)
{
    // 403-pixel images: 393 pixels of steps.
    const float width100 = blink::stepWidth(403, 100);
    EXPECT_FLOAT_EQ(width100, 3.93f);
    EXPECT_EQ(blink::stepSpan(99, width100).x1, 389);
    EXPECT_EQ(blink::stepSpan(99, width100).x2, 393);
    const float width10 = blink::stepWidth(403, 10);
    // The edges are multiples of the unrounded width 39.3, cut to whole pixels: 2 * 39.3 = 78.6
    // gives 78. Rounding the width first would let the error grow from step to step.
    const int lefts[] = {0, 39, 78, 117, 157, 196, 235, 275, 314, 353, 393};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(blink::stepSpan(s, width10).x1, lefts[s]) << s;
        EXPECT_EQ(blink::stepSpan(s, width10).x2, lefts[s + 1]) << s;
    }
    // A count of 0 gives the width of a single step, so no division by zero takes place.
    EXPECT_FLOAT_EQ(blink::stepWidth(403, 0), 393.0f);
    // A count copied from a block never shown draws no step past the block's.
    EXPECT_EQ(blink::drawnSteps(255, MaxSteps), 100);
    EXPECT_EQ(blink::drawnSteps(0, MaxSteps), 0);
}

TEST(LedBlinkTable, LevelsOn30PixelImages)
{
    const float scale = blink::scaleY(30);
    EXPECT_FLOAT_EQ(scale, 0.234375f);
    EXPECT_EQ(blink::barTop(30, scale, true), 6);
    EXPECT_EQ(blink::barTop(30, scale, false), 30);
    // Rows 0..18 set, 19 and below clear; also past the image's edges.
    for (int y = -40; y <= 60; ++y)
        EXPECT_EQ(blink::levelOn(y, 30, scale), y <= 18) << y;
}

TEST(LedBlinkTable, DragStepIsLimitedToTheBlock)
{
    // The page shows 10 steps here, but the limit passed is the last step of the block, so a drag
    // far to the right ends at 99 and not at 9.
    const float width = blink::stepWidth(403, 10);
    EXPECT_EQ(blink::stepAt(0, width, MaxSteps - 1), 0);
    EXPECT_EQ(blink::stepAt(38, width, MaxSteps - 1), 0);
    EXPECT_EQ(blink::stepAt(40, width, MaxSteps - 1), 1);
    EXPECT_EQ(blink::stepAt(-30, width, MaxSteps - 1), 0);
    EXPECT_EQ(blink::stepAt(5000, width, MaxSteps - 1), 99);
    EXPECT_EQ(blink::stepAt(2000000000, width, MaxSteps - 1), 99);
    // A page never set up has no step width: no step beyond the block.
    EXPECT_EQ(blink::stepAt(0, 0.0f, MaxSteps - 1), 0);
    // A plain division would give infinity here and NaN for 0 / 0, and neither may be converted to
    // int. The result must therefore be limited before the conversion.
    EXPECT_EQ(blink::stepAt(50, 0.0f, MaxSteps - 1), 99);
    EXPECT_EQ(blink::stepAt(-50, 0.0f, MaxSteps - 1), 0);
}
