// The extras page's variant table and byte encodings, without widgets.

#include "catalogue/VariantCatalogue.h"
#include "pages/ExtrasVariants.h"

#include <gtest/gtest.h>

#include <set>

using namespace extras;

TEST(ExtrasVariants, EveryVariantWithTheExtrasPageHasOneEntryButTheOpenOne)
{
    // A set, so that a code listed by several catalogue entries counts once among the 45.
    std::set<int> pageOne;
    for (const VariantEntry &v : variantCatalogue())
        if (v.page == 1)
            pageOne.insert(v.codes.begin(), v.codes.end());
    EXPECT_EQ(pageOne.size(), 45u);

    std::set<int> listed;
    for (const ExtrasEntry &e : extrasEntries())
        for (int code : e.codes) {
            // insert answers false if an earlier entry, or the same one, already held the code.
            EXPECT_TRUE(listed.insert(code).second) << std::hex << code << " listed twice";
            EXPECT_TRUE(pageOne.count(code)) << std::hex << code << " has no extras page";
        }
    pageOne.erase(0x16D); // the newer SBB signal: nothing known to show
    // The loop has caught codes without an extras page. Equality also catches the reverse, a page
    // code that no entry lists: 45 less 0x16D leaves 44.
    EXPECT_EQ(listed, pageOne);
    EXPECT_EQ(findExtrasEntry(0x16D), nullptr);
    EXPECT_EQ(findExtrasEntry(0x5), nullptr);
}

TEST(ExtrasVariants, RowsKeepTheirBytesAndRanges)
{
    struct {
        int code;
        int row;
        int address;
        int min, max;
        float seconds;
    } const cases[] = {
        {0x8, 0, 0x20, 1, 127, 0.5f},      {0x69, 0, 0x20, 1, 255, 0.5f},
        {0x1A4100, 0, 0x20, 1, 255, 0.5f}, // the neon time-out takes the whole byte
        {0x267, 0, 0x60, 1, 255, 0.2f},    {0x267, 1, 0x70, 1, 255, 0.2f},
        {0x71, 0, 0x20, 1, 255, 0.0f},     {0x71, 1, 0x2F, 1, 9, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const ExtrasEntry *e = findExtrasEntry(c.code);
        ASSERT_NE(e, nullptr);
        // ASSERT rather than EXPECT, because the next line indexes rows and must not run with a
        // row that is missing.
        ASSERT_LT(c.row, static_cast<int>(e->rows.size()));
        const ParamRowDef &r = *e->rows[c.row];
        EXPECT_EQ(r.address, c.address);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
        EXPECT_EQ(r.secondsPerUnit, c.seconds);
    }
    EXPECT_EQ(findExtrasEntry(0x267)->firstRowTop, 120);
    EXPECT_EQ(findExtrasEntry(0x8)->firstRowTop, 20);
}

TEST(ExtrasVariants, VersionAbove354PassesAndFloat354DoesNot)
{
    // The float nearest 3.54 lies slightly below the double 3.54, so a strict "greater than"
    // refuses it in either precision.
    EXPECT_FALSE(versionAllowsLock(3.54f));
    EXPECT_TRUE(versionAllowsLock(3.55f));
    EXPECT_FALSE(versionAllowsLock(0.0f));
    EXPECT_TRUE(versionAllowsLock(4.0f));
}

TEST(ExtrasVariants, FadingTextsAndPositionsAreInverse)
{
    const char *const texts[] = {"FF", "66", "33", "22", "12", "11"};
    // texts has six entries, so kFadingMax must not exceed 5 or the loop reads past the array.
    for (int p = 0; p <= kFadingMax; ++p) {
        EXPECT_STREQ(fadingText(p), texts[p]);
        EXPECT_EQ(fadingPosition(texts[p]), p);
    }
    // The match is exact: lower case, a single digit and the empty text all give no position.
    for (const char *other : {"80", "00", "21", "ff", "", "1"})
        EXPECT_FALSE(fadingPosition(other).has_value()) << other;
}

TEST(ExtrasVariants, SwitchOffNibbles)
{
    // The first argument governs the high nibble and the second the low one, with 0xA standing for
    // false. Reading treats 0xF and 0x3 as true too, so 0xFF reads as true for both but would be
    // written back as 0x00.
    EXPECT_EQ(switchOffByte(true, true), 0x00);
    EXPECT_EQ(switchOffByte(true, false), 0x0A);
    EXPECT_EQ(switchOffByte(false, true), 0xA0);
    EXPECT_EQ(switchOffByte(false, false), 0xAA);
    EXPECT_TRUE(switchOffByCentral(0xFF));
    EXPECT_TRUE(switchOffByTimeout(0xFF));
    EXPECT_FALSE(switchOffByCentral(0xA3));
    EXPECT_TRUE(switchOffByTimeout(0xA3));
    EXPECT_FALSE(switchOffByTimeout(0x5A));
}

TEST(ExtrasVariants, OutputByteChangesOnlyTheGivenBoxes)
{
    std::array<bool, 8> checked{};
    // Box n is checked[n - 1] and bit n - 1. From 0x21, box 1 is unchecked and clears bit 0, bit 5
    // stays and box 8 sets bit 7, giving 0xA0.
    checked[7] = true; // box 8
    // Box 6 (bit 5) is not among the boxes: its bit is kept either way.
    EXPECT_EQ(outputByte(0x21, checked, {1, 2, 3, 4, 5, 7, 8}), 0xA0);
    EXPECT_EQ(outputByte(0x00, checked, {1, 2, 3, 4, 5, 7, 8}), 0x80);
    // Box 6 is now checked but still not given, so its bit stays 0.
    checked[5] = true;
    EXPECT_EQ(outputByte(0x00, checked, {1, 2, 3, 4, 5, 7, 8}), 0x80);
    EXPECT_EQ(outputByte(0xFC, checked, {1, 2}), 0xFC);
}

TEST(ExtrasVariants, LowestModeBitAmongBitsZeroToFive)
{
    EXPECT_EQ(lowestModeBit(0x00), -1);
    // Bits 6 and 7 do not count, so 0xC0 has no mode bit, and 0xA0 gives 5.
    EXPECT_EQ(lowestModeBit(0xC0), -1);
    EXPECT_EQ(lowestModeBit(0x06), 1);
    EXPECT_EQ(lowestModeBit(0xA0), 5);
    EXPECT_EQ(lowestModeBit(0x81), 0);
}

TEST(ExtrasVariants, SecondsTextHasOneDecimalAndAPoint)
{
    EXPECT_EQ(secondsText(20, 0.5f), "(10.0 sec.)");
    // 0.2f is not exactly 0.2, so the product has to be rounded to one decimal.
    EXPECT_EQ(secondsText(3, 0.2f), "(0.6 sec.)");
    EXPECT_EQ(secondsText(255, 0.2f), "(51.0 sec.)");
    EXPECT_EQ(secondsText(1, 0.5f), "(0.5 sec.)");
    EXPECT_EQ(secondsText(127, 0.5f), "(63.5 sec.)");
}
