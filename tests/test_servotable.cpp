// The servo table working copy, without any window: where each record's
// entries lie in the image texts, and that only low bytes are written.

#include "pages/ServoTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace
{

using Rom = std::array<std::string, 16384>;

std::string hex2(int v)
{
    // Two digits and the terminating zero. The mask keeps the value within a byte, so the text
    // never needs more room.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", v & 0xFF);
    return text;
}

// A blank image whose servo words hold distinct low bytes.
Rom servoRom()
{
    Rom rom;
    // Even indexes are low bytes and odd ones high bytes, so each blank word reads 3FFF.
    for (int i = 0; i < 16384; ++i)
        rom[i] = i % 2 ? "3F" : "FF";
    // Word 0x500 starts at byte index 0xA00 and word 0x600 at 0xC00. The first half counts up and
    // the second down, so a record read from the wrong half shows a wrong value.
    for (int i = 0; i < 256; ++i) {
        rom[0xA00 + 2 * i] = hex2(i);
        rom[0xA01 + 2 * i] = "34";
        rom[0xC00 + 2 * i] = hex2(255 - i);
        rom[0xC01 + 2 * i] = "34";
    }
    return rom;
}

// The table never sees the array itself; it asks the callback for the text at a byte index. That
// is what lets these tests run without a window.
ServoTable readFrom(const Rom &rom)
{
    ServoTable table;
    table.read([&rom](int index) { return rom[index]; });
    return table;
}

} // namespace

TEST(ServoTable, RecordsAreTheQuartersOfWords500To6FF)
{
    // Entry e of record 3 is 255 - e, so entry 101 gives 154 = 0x9A. Record 4 starts 128 words
    // later, at 255 - 128 = 0x7F.
    ServoTable table = readFrom(servoRom());
    struct {
        int record;
        int entry;
        int value; // low byte of the word
    } const cases[] = {
        {1, 0, 0x00},   {1, 127, 0x7F}, // words 0x500, 0x57F
        {2, 0, 0x80},   {2, 127, 0xFF}, // words 0x580, 0x5FF
        {3, 0, 0xFF},   {3, 101, 0x9A}, // words 0x600, 0x665
        {4, 0, 0x7F},   {4, 127, 0x00}, // words 0x680, 0x6FF
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.record(c.record)[c.entry], c.value) << c.record << "/" << c.entry;
}

TEST(ServoTable, FieldsOfARecord)
{
    ServoTable table;
    CurveRecord r = table.record(3);
    // Each entry holds its own index plus 0x10, so a getter that reads the wrong entry returns a
    // value that names it.
    for (int e = 0; e < 128; ++e)
        r[e] = 0x10 + e;
    EXPECT_EQ(r.flags(), 0x10 + 100);
    EXPECT_EQ(r.count(), 0x10 + 101);
    EXPECT_EQ(r.stretch(), 0x10 + 102);
    EXPECT_EQ(r.addressA(0), 0x10 + 103);
    EXPECT_EQ(r.addressB(0), 0x10 + 104);
    // The address pairs are three entries apart: 103 and 104 for index 0, then 106 and 107 for
    // index 1.
    EXPECT_EQ(r.addressA(1), 0x10 + 106);
    EXPECT_EQ(r.addressB(1), 0x10 + 107);
    EXPECT_EQ(r.switchMask(), 0x10 + 110);
    // Record 3 is the first half of B; nothing of A was touched.
    EXPECT_EQ(table.HalfB[110], 0x10 + 110);
    EXPECT_EQ(table.HalfA, (std::array<int, 256>{}));
}

TEST(ServoTable, PositionAndRelayAreSeparateBits)
{
    ServoTable table;
    CurveRecord r = table.record(1);
    r[5] = 0x94; // position 20, relay on
    EXPECT_EQ(r.position(5), 20);
    EXPECT_TRUE(r.relay(5));
    r.setPosition(5, 107);
    // 107 is 0x6B, and with the relay bit kept it becomes 0xEB.
    EXPECT_EQ(r[5], 0xEB);
    r.setRelay(5, false);
    EXPECT_EQ(r[5], 107);
    r.setRelay(5, true);
    // The second call must change nothing: the bit is set, not toggled.
    r.setRelay(5, true);
    EXPECT_EQ(r[5], 0xEB);
}

TEST(ServoTable, DrawnCountIsLimitedButTheEntryIsNot)
{
    ServoTable table;
    CurveRecord r = table.record(2);
    // 0 and 255 are the ends a byte can hold. Drawing needs at least one point and at most 100,
    // while the entry keeps the stored value.
    for (auto [stored, drawn] : {std::pair{0, 1}, {1, 1}, {55, 55}, {100, 100}, {255, 100}}) {
        r.setCount(stored);
        EXPECT_EQ(r.drawnCount(), drawn);
        EXPECT_EQ(r.count(), stored);
    }
}

TEST(ServoTable, ReadingTakesAnyTextAsTheConverterDoes)
{
    Rom rom = servoRom();
    rom[0xA00] = "7f";  // lower case from a hand-edited file
    rom[0xC02] = "";    // an empty text
    ServoTable table = readFrom(rom);
    // Index 0xA00 is entry 0 of the first half and 0xC02 entry 1 of the second. The empty text
    // reads as 0.
    EXPECT_EQ(table.HalfA[0], 0x7F);
    EXPECT_EQ(table.HalfB[1], 0);
}

TEST(ServoTable, WritingChangesOnlyTheLowBytesOfTheServoWords)
{
    const Rom original = servoRom();
    ServoTable table = readFrom(original);
    table.record(1)[0] = 0x55;
    table.record(4)[127] = 0xAA;

    Rom rom = original;
    int writes = 0;
    table.write([&](int index, const std::string &text) {
        ++writes;
        // An odd index would be a high byte, which the table does not hold and so must leave
        // alone.
        EXPECT_EQ(index % 2, 0) << index;
        EXPECT_TRUE((index >= 0xA00 && index < 0xC00) || (index >= 0xC00 && index < 0xE00)) << index;
        rom[index] = text;
    });
    // Two halves of 256 entries: each entry is written once, whether or not it was changed.
    EXPECT_EQ(writes, 512);
    for (int i = 0; i < 16384; ++i) {
        if (i == 0xA00)
            EXPECT_EQ(rom[i], "55");
        else if (i == 0xC00 + 2 * 255)
            EXPECT_EQ(rom[i], "AA");
        else
            EXPECT_EQ(rom[i], original[i]) << i;
    }
    // Reading back gives an equal table, so reading and writing agree on the place of each entry.
    EXPECT_EQ(readFrom(rom), table);
}

TEST(ServoTable, EntriesBeyondAByteAreWrittenAtTheNearestEnd)
{
    ServoTable table;
    table.HalfA[0] = 300;
    table.HalfA[1] = -4;
    // 255 is the largest value that needs no limiting and must come out unchanged.
    table.HalfB[2] = 255;
    Rom rom;
    table.write([&](int index, const std::string &text) { rom[index] = text; });
    EXPECT_EQ(rom[0xA00], "FF");
    EXPECT_EQ(rom[0xA02], "00");
    EXPECT_EQ(rom[0xC04], "FF");
}
