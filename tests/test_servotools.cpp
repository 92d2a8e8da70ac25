// The servo curve tools as pure arithmetic on one record, and through the
// page's buttons with their warnings.

#include "pages/ServoCurveTools.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{

using namespace servo_tools;

// Reads positions only, so the relay bits do not show up in these comparisons; the tests that care
// about them look at the raw entries.
std::vector<int> positions(const CurveRecord &r, int n)
{
    std::vector<int> p;
    for (int i = 0; i < n; ++i)
        p.push_back(r.position(i));
    return p;
}

// The shape is a plain function pointer, so one loop runs all four generators. The vector expected
// holds n positions.
struct ShapeCase {
    const char *name;
    void (*shape)(const CurveRecord &, int);
    int n;
    std::vector<int> expected;
};

} // namespace

TEST(ServoTools, GeneratedShapes)
{
    // Values are cut, not rounded: the second linear point of ten is 127 / 9 = 14.1, and the
    // second logarithmic one 127 * log10(2) = 38.2. The sine shapes swing 63 around 63 and so
    // reach at most 126. With ten points the half sine stops at 122, because its peak falls
    // between two points.
    const ShapeCase cases[] = {
        {"Lin", shapeLinear, 10, {0, 14, 28, 42, 56, 70, 84, 98, 112, 127}},
        {"Log", shapeLogarithmic, 10, {0, 38, 60, 76, 88, 98, 107, 114, 121, 127}},
        {"1/4 Sin", shapeQuarterSine, 10, {0, 3, 14, 31, 52, 73, 94, 111, 122, 126}},
        {"1/2 Sin", shapeHalfSine, 10, {0, 14, 52, 94, 122, 122, 94, 52, 14, 0}},
        {"Lin", shapeLinear, 2, {0, 127}},
        {"Log", shapeLogarithmic, 2, {0, 127}},
        {"1/4 Sin", shapeQuarterSine, 2, {0, 126}},
        {"1/2 Sin", shapeHalfSine, 2, {0, 0}},
        // One point: the shapes' start instead of a division by zero.
        {"Lin", shapeLinear, 1, {0}},
        {"Log", shapeLogarithmic, 1, {0}},
        {"1/4 Sin", shapeQuarterSine, 1, {0}},
        {"1/2 Sin", shapeHalfSine, 1, {0}},
    };
    for (const ShapeCase &c : cases) {
        ServoTable table;
        CurveRecord r = table.record(2);
        // The filler makes the entry after the last point recognisable, so a loop running one step
        // too far is noticed.
        for (int i = 0; i < 100; ++i)
            r[i] = 0x40;
        c.shape(r, c.n);
        EXPECT_EQ(positions(r, c.n), c.expected) << c.name << " n=" << c.n;
        EXPECT_EQ(r[c.n], 0x40) << c.name << ": a point beyond the count changed";
    }
}

TEST(ServoTools, ShapesKeepRelayBitsInTheirSlots)
{
    ServoTable table;
    CurveRecord r = table.record(4);
    r[1] = 0x94;
    r[3] = 0x80;
    shapeLinear(r, 10);
    // The new position 14 joins the relay bit already in the slot: 0x80 | 14 = 0x8E. Likewise
    // point 3 gets 42 and keeps its relay, while point 2 gains none.
    EXPECT_EQ(r[1], 0x8E);
    EXPECT_EQ(r[3], 0x80 | 42);
    EXPECT_EQ(r[2], 28);
}

TEST(ServoTools, Mirrors)
{
    ServoTable table;
    CurveRecord r = table.record(1);
    r[0] = 0x94;
    r[1] = 0;
    r[2] = 127;
    mirrorVertical(r, 3);
    // 0x94 is position 20 with the relay on. Mirrored it is 127 - 20 = 107, and with the bit kept
    // 0xEB.
    EXPECT_EQ(r[0], 0xEB);
    EXPECT_EQ(r[1], 127);
    EXPECT_EQ(r[2], 0);

    r[0] = 0x8A;
    r[1] = 20;
    r[2] = 30;
    r[3] = 99;
    mirrorHorizontal(r, 3);
    // Positions 10 and 30 change places, but the relay bit stays in slot 0: 0x80 | 30 = 0x9E. The
    // middle point keeps its place, and r[3] lies beyond the three points.
    EXPECT_EQ(r[0], 0x9E);
    EXPECT_EQ(r[1], 20);
    EXPECT_EQ(r[2], 10);
    EXPECT_EQ(r[3], 99);

    // Even count: every point moves; a single point stays.
    for (int i = 0; i < 4; ++i)
        r[i] = i + 1;
    mirrorHorizontal(r, 4);
    EXPECT_EQ(positions(r, 4), (std::vector<int>{4, 3, 2, 1}));
    mirrorHorizontal(r, 1);
    EXPECT_EQ(r[0], 4);
}

TEST(ServoTools, ScaleAndShiftLimitAndTruncate)
{
    // Results are cut and then held within 0..127, with the relay bit left out of the arithmetic.
    // 0x85 is position 5, so ten times that is 50 with the relay still on; 0x81 shifted by 0.9 is
    // 1.9 and stays 1.
    struct {
        bool isScale;
        float value;
        int before;
        int after;
    } const cases[] = {
        {true, 0.5f, 127, 63}, {true, 0.5f, 1, 0}, {true, 2.0f, 100, 127}, {true, 10.0f, 0x85, 0x80 | 50},
        {false, 10.0f, 120, 127}, {false, -0.5f, 1, 0}, {false, -0.5f, 0, 0}, {false, -100.0f, 50, 0},
        {false, 0.9f, 0x81, 0x81},
    };
    for (const auto &c : cases) {
        ServoTable table;
        CurveRecord r = table.record(3);
        r[0] = c.before;
        r[1] = c.before; // beyond n = 1
        if (c.isScale)
            scale(r, 1, c.value);
        else
            shift(r, 1, c.value);
        EXPECT_EQ(r[0], c.after) << (c.isScale ? "scale " : "shift ") << c.value << " of " << c.before;
        EXPECT_EQ(r[1], c.before);
    }
}

TEST(ServoTools, AcceptedRanges)
{
    // Both ends belong to the range, so the limits themselves must be accepted.
    EXPECT_TRUE(scaleFactorAccepted(0.1f));
    EXPECT_TRUE(scaleFactorAccepted(10.0f));
    EXPECT_FALSE(scaleFactorAccepted(0.05f));
    EXPECT_FALSE(scaleFactorAccepted(0.099f));
    EXPECT_FALSE(scaleFactorAccepted(10.001f));
    EXPECT_TRUE(shiftAccepted(100.0f));
    EXPECT_TRUE(shiftAccepted(-100.0f));
    EXPECT_FALSE(shiftAccepted(100.5f));
    EXPECT_FALSE(shiftAccepted(-101.0f));
    // Not a number lies in no range.
    EXPECT_FALSE(scaleFactorAccepted(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(shiftAccepted(std::numeric_limits<float>::quiet_NaN()));
}

TEST(ServoTools, CopyTakesPointsCountAndStretchOnly)
{
    ServoTable table;
    CurveRecord from = table.record(2);
    CurveRecord to = table.record(3);
    for (int e = 0; e < 128; ++e) {
        // The source values end at 127, so none equals the 200 in the target, and each entry shows
        // plainly whether it was copied.
        from[e] = e;
        to[e] = 200;
    }
    copyCurve(from, to);
    for (int e = 0; e < 128; ++e) {
        // The points are entries 0 to 99, the count 101 and the stretch 102. Entry 100 between
        // them holds the flags and must stay, as must everything from 103 on, including addresses
        // and switch mask.
        const bool copied = e < 100 || e == 101 || e == 102;
        EXPECT_EQ(to[e], copied ? e : 200) << e;
    }
}
