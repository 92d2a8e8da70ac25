#include "pages/LedBlinkTable.h"

#include "pages/BlinkText.h"

#include <algorithm>
#include <cmath>

namespace ledblink {

StretchCoding stretchCodingFor(int variantId)
{
    return variantId == 0x1DD ? StretchCoding::Base255 : StretchCoding::Direct;
}

int stretchMax(StretchCoding coding) { return coding == StretchCoding::Base255 ? 30000 : 200; }

int decodeStretch(const Table &table, int base, StretchCoding coding)
{
    if (coding == StretchCoding::Base255)
        return (table[base + StretchHigh] - 1) * 255 + table[base + StretchLow];
    return table[base + StretchLow];
}

void encodeStretch(Table &table, int base, StretchCoding coding, int value)
{
    if (coding == StretchCoding::Base255) {
        // Base 255, not 256: the firmware counts the low part 0..254.
        table[base + StretchHigh] = value / 255 + 1;
        table[base + StretchLow] = value % 255;
    } else {
        table[base + StretchLow] = value;
        table[base + StretchHigh] = 0;
    }
}

int clampStretch(StretchCoding coding, int value) { return std::clamp(value, MinStretch, stretchMax(coding)); }

int clampCount(int value) { return std::clamp(value, MinCount, MaxCount); }

BlockBit stepBit(int output, int step)
{
    if (output <= 4)
        return {StepsA + step, output - 1};
    return {StepsB + step, output - 5};
}

BlockBit inUseBit(int output)
{
    if (output <= 4)
        return {FlagsA, output + 3};
    return {FlagsB, output - 5};
}

bool testBit(const Table &table, int base, BlockBit where)
{
    return (table[base + where.entry] >> where.bit & 1) != 0;
}

void putBit(Table &table, int base, BlockBit where, bool on)
{
    int &entry = table[base + where.entry];
    if (on)
        entry |= 1 << where.bit;
    else
        entry &= ~(1 << where.bit);
}

void copyBlock(Table &table, int fromAddress, int toBase)
{
    const int from = blockBase(fromAddress);
    for (int i = 0; i < CopiedEntries; ++i)
        table[toBase + i] = table[from + i];
}

namespace {

// Milliseconds of one step; wide enough for any stretch an edit can hold.
float rasterMs(int stretch) { return static_cast<float>(static_cast<long long>(stretch) * 20); }

} // namespace

std::string rasterText(int stretch)
{
    const float raster = rasterMs(stretch);
    if (raster < 1000)
        return "Zeit-Raster = " + blink::fixedText(raster, 3, 0) + " ms";
    return "Zeit-Raster = " + blink::fixedText(raster * 0.001, 3, 4) + " s";
}

std::string totalText(int count, int stretch)
{
    const float total = static_cast<float>(count) * rasterMs(stretch);
    if (total < 1000)
        return "Gesamtzeit = " + blink::fixedText(total, 3, 0) + " ms";
    if (total < 60000)
        return "Gesamtzeit = " + blink::fixedText(total * 0.001, 3, 4) + " s";
    if (total < 6000000)
        return "Gesamtzeit = " + blink::fixedText(total / 60000.0, 3, 4) + " min";
    return "Gesamtzeit = " + blink::fixedText(total / 3600000.0, 3, 4) + " h";
}

float stepWidthFor(int imageWidth, int count)
{
    float width = static_cast<float>(imageWidth - 10);
    if (count != 0)
        width /= static_cast<float>(count);
    return width;
}

int stepLeft(int step, float stepWidth) { return static_cast<int>(static_cast<float>(step) * stepWidth); }

int drawnSteps(int count) { return std::clamp(count, 0, MaxSteps); }

int barTop(int imageHeight, float scaleY, bool on)
{
    const float level = on ? 100.0f : 0.0f;
    return static_cast<int>(static_cast<float>(imageHeight) - level * scaleY);
}

int stepAt(int x, float stepWidth)
{
    const float step = std::trunc(static_cast<float>(x) / stepWidth);
    // Limited before it becomes an integer: a zero width gives infinity.
    if (!(step >= 0.0f))
        return 0;
    if (step > static_cast<float>(MaxSteps - 1))
        return MaxSteps - 1;
    return static_cast<int>(step);
}

bool dragSets(int y, int imageHeight, float scaleY)
{
    const float level = static_cast<float>(imageHeight - y) / scaleY;
    return level > 50.0f;
}

} // namespace ledblink
