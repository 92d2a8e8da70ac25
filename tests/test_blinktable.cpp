// The arithmetic and texts of the blink-pattern pages, without widgets.

#include "pages/BlinkDrawing.h"
#include "pages/BlinkTable.h"
#include "pages/BlinkText.h"

#include <gtest/gtest.h>

#include <vector>

// Checks the functions that turn steps into pixels and mouse positions back into steps, change
// table entries and format times, against values worked out by hand. The width from stepWidth
// feeds both stepSpan for drawing and stepAt for the mouse; scaleY does the same for barTop and
// levelOn. The tests share no state.
TEST(BlinkDrawing, StepsOf384PixelImagesAndCount10)
{
    const float width = blink::stepWidth(384, 10);
    EXPECT_FLOAT_EQ(width, 37.4f);
    // Multiples of 37.4 with the fraction cut off, not rounded: 2 * 37.4 = 74.8 gives 74. Each
    // step ends where the next begins, so no gap opens between them.
    const int starts[] = {0, 37, 74, 112, 149, 187, 224, 261, 299, 336};
    for (int s = 0; s < 10; ++s) {
        const blink::StepSpan span = blink::stepSpan(s, width);
        EXPECT_EQ(span.x1, starts[s]) << s;
        EXPECT_EQ(span.x2, s < 9 ? starts[s + 1] : 374) << s;
    }
}

TEST(BlinkDrawing, StepWidthEdges)
{
    EXPECT_FLOAT_EQ(blink::stepWidth(384, 0), 374.0f); // count 0 spans the whole width
    EXPECT_FLOAT_EQ(blink::stepWidth(0, 1), -10.0f);   // before any load: nothing to draw
    // The 10-output page: 100 steps on 403 pixels end at 393.
    EXPECT_EQ(blink::stepSpan(99, blink::stepWidth(403, 100)).x2, 393);
}

TEST(BlinkDrawing, BarsOfOnAndOffSteps)
{
    const float scale = blink::scaleY(41);
    // 41 rows spread over 128 levels.
    EXPECT_FLOAT_EQ(scale, 0.3203125f);
    EXPECT_EQ(blink::barTop(41, scale, true), 8);
    EXPECT_EQ(blink::barTop(41, scale, false), 41); // wholly below the image
    EXPECT_EQ(blink::barTop(30, blink::scaleY(30), true), 6);
}

TEST(BlinkDrawing, DrawnStepsNeverLeaveTheBlock)
{
    // The limit caps a raw count byte such as 255, so drawing cannot run past the step entries;
    // zero and negative counts draw nothing.
    EXPECT_EQ(blink::drawnSteps(10, 50), 10);
    EXPECT_EQ(blink::drawnSteps(255, 50), 50);
    EXPECT_EQ(blink::drawnSteps(0, 50), 0);
    EXPECT_EQ(blink::drawnSteps(-3, 50), 0);
}

TEST(BlinkDrawing, MouseColumnToStep)
{
    const float width = blink::stepWidth(384, 10);
    struct {
        int x;
        int step;
    } const cases[] = {{0, 0}, {36, 0}, {37, 0}, {38, 1}, {373, 9}, {374, 10}, {1000, 26}, {5000, 49}, {-1, 0}, {-300, 0}};
    // The column is divided by the width and cut off: 38 / 37.4 gives 1, 1000 / 37.4 gives 26.
    // Results are then held to 0..49.
    for (const auto &c : cases)
        EXPECT_EQ(blink::stepAt(c.x, width, 49), c.step) << c.x;
    // Degenerate widths give a step inside the block, never a wild index.
    EXPECT_EQ(blink::stepAt(5, 0.0f, 49), 49);
    // 0 / 0 is not a number, so a plain comparison with the limits would not catch it; the
    // expected step is 0.
    EXPECT_EQ(blink::stepAt(0, 0.0f, 49), 0);
    EXPECT_EQ(blink::stepAt(5, -10.0f, 49), 0);
}

TEST(BlinkDrawing, MouseRowToLevel)
{
    const float scale = blink::scaleY(41);
    // Row 24 is level (41 - 24) / 0.3203 = 53, row 25 is 49.95; the switch lies at 50. Rows
    // outside the image are judged the same way.
    for (int y = -5; y <= 45; ++y)
        EXPECT_EQ(blink::levelOn(y, 41, scale), y <= 24) << y;
    // Exactly level 50 clears: 128-pixel images have one level per pixel.
    EXPECT_FALSE(blink::levelOn(78, 128, blink::scaleY(128)));
    EXPECT_TRUE(blink::levelOn(77, 128, blink::scaleY(128)));
}

TEST(BlinkTable, BitsChangeOnlyTheirOwnBit)
{
    // Bit 6 of 0x7B is set, so clearing it gives 0x3B. Setting a bit that is already set changes
    // nothing.
    EXPECT_EQ(blink::withBit(0x7B, 6, false), 0x3B);
    EXPECT_EQ(blink::withBit(0x3B, 7, true), 0xBB);
    EXPECT_EQ(blink::withBit(0x00, 0, true), 0x01);
    EXPECT_EQ(blink::withBit(0x01, 0, true), 0x01);
    EXPECT_TRUE(blink::bitSet(0x80, 7));
    EXPECT_FALSE(blink::bitSet(0x7F, 7));
    // Each entry takes two bytes: 0x600 + 2 * 255 = 0x7FE.
    EXPECT_EQ(blink::four::romIndex(0), 0x600);
    EXPECT_EQ(blink::four::romIndex(255), 0x7FE);
}

TEST(BlinkTable, CopyBlockTakesAllSixtyFourEntries)
{
    std::array<int, 256> table{};
    // Every entry holds its own index, so a value shows where it was copied from.
    for (int i = 0; i < 256; ++i)
        table[i] = i;
    blink::copyBlock(table, 0, 64, 64);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(table[i], 64 + i);
    for (int i = 64; i < 256; ++i)
        EXPECT_EQ(table[i], i);
}

TEST(BlinkText, TimeTextsWithADecimalPoint)
{
    EXPECT_EQ(blink::rasterText(10), "Zeit-Raster = 0.20");
    EXPECT_EQ(blink::rasterText(200), "Zeit-Raster = 4.00");
    EXPECT_EQ(blink::rasterText(1), "Zeit-Raster = 0.02");
    // Count * stretch * 20 ms, the same whichever factor is larger.
    EXPECT_EQ(blink::totalText(10, 10), "Gesamtzeit = 2000 ms");
    EXPECT_EQ(blink::totalText(200, 50), "Gesamtzeit = 200000 ms");
    // The second argument is a minimum width filled with blanks on the left, the third the number
    // of decimals. A longer text such as "1.5000" is not cut.
    EXPECT_EQ(blink::fixedText(20, 3, 0), " 20");
    EXPECT_EQ(blink::fixedText(1.5, 3, 4), "1.5000");
    EXPECT_EQ(blink::fixedText(0.5, 5, 2), " 0.50");
}
