/*
 * Packs and unpacks the two servo address bytes and works out pulse times. Reading masks out one
 * nibble and turns its lowest set bit into a combo index; writing clears that nibble and ORs in
 * the new code. No state is kept: callers pass a byte or value in and store the result themselves.
 */
#include "pages/ServoAddress.h"

#include <algorithm>

int BitToIndex(int flags)
{
    for (int i = 0; i < 8; ++i)
        if (flags & (1 << i))
            return i;
    return 0;
}

int IndexToBit(int index) { return index >= 0 && index <= 7 ? 1 << index : 0; }

namespace servoaddress {

namespace {

// The codes are not a plain one-bit-per-index series because item 0 has no bit at all, so writing
// goes through this table. Reading inverts it by shifting: 0x40 >> 3 is 8, which is bit 3 and item
// 3.
constexpr int kActionCodes[4] = {0x00, 0x10, 0x20, 0x40};

} // namespace

int servoIndex(int byteA) { return BitToIndex(byteA & 0x0F); }
// 0x00 gives item 0 ("Start"): the nibble is shifted one place less, so
// 0x10 lands on bit 1.
int actionIndex(int byteA) { return BitToIndex((byteA & 0xF0) >> 3); }
int curveIndex(int byteB) { return BitToIndex((byteB & 0xF0) >> 4); }
int relayIndex(int byteB) { return BitToIndex(byteB & 0x0F); }

int withServo(int byteA, int index) { return (byteA & ~0x0F) | IndexToBit(index); }

int withAction(int byteA, int index)
{
    const int code = index >= 0 && index < 4 ? kActionCodes[index] : 0x00;
    return (byteA & ~0xF0) | code;
}

int withCurve(int byteB, int index)
{
    const int code = index >= 0 && index < 4 ? 0x10 << index : 0x00;
    return (byteB & ~0xF0) | code;
}

int withRelay(int byteB, int index) { return (byteB & ~0x0F) | IndexToBit(index); }

bool actionNeedsCurve(int actionIndex) { return actionIndex <= 1; }

int pulseSpan(int factor)
{
    // 127 / 128 of the arm's distance, truncated: 127 x 127 x 0.0078125
    // is exact in binary, so integer arithmetic gives the same value.
    const int arm = factor <= 127 ? factor : 255 - factor;
    return arm * 127 / 128;
}

// The two arms meet near the middle. With offset 50, factor 127 spans 126 and gives 303, while
// factor 128 also has arm 127 and gives 50 - 126 + 127 = 51.
int pulseMaximum(int offset, int factor)
{
    const int d = pulseSpan(factor);
    return factor <= 127 ? offset + d + 127 : offset - d + 127;
}

int pulseMicroseconds(int units) { return units * 8; }

int steppedOffset(int offset, int step)
{
    int value = offset + step;
    if (value > 255)
        value = 255;
    if (value < 50)
        value = 50;
    return value;
}

// Wrapping is tested before the arm ends, so 250 + 10 becomes 7 and 5 - 10 becomes 248. Inside the
// range the old factor decides which end holds: 120 + 10 stops at 127, 130 - 10 stops at 128.
int steppedFactor(int factor, int step)
{
    int c = factor + step;
    if (c > 253)
        c -= 253;
    else if (c < 1)
        c += 253;
    else if (c > 127 && factor <= 127)
        c = 127;
    else if (c < 128 && factor >= 128)
        c = 128;
    return c;
}

} // namespace servoaddress
