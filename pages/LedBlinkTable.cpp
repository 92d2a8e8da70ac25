/*
 * Translates between the packed entries of a blink block and plain values: stretch factor, step
 * bits, in-use flags and time captions. The functions keep no state; a caller passes the table and
 * a block base, and stepBit or inUseBit supplies the position that testBit and putBit work on.
 */
#include "pages/LedBlinkTable.h"

#include "pages/BlinkTable.h"
#include "pages/BlinkText.h"

namespace ledblink {

StretchCoding stretchCodingFor(int variantId)
{
    return variantId == 0x1DD ? StretchCoding::Base255 : StretchCoding::Direct;
}

int stretchMax(StretchCoding coding) { return coding == StretchCoding::Base255 ? 30000 : 200; }

int decodeStretch(const Table &table, int base, StretchCoding coding)
{
    // High 3 and low 10 give 2 * 255 + 10 = 520.
    if (coding == StretchCoding::Base255)
        return (table[base + StretchHigh] - 1) * 255 + table[base + StretchLow];
    return table[base + StretchLow];
}

void encodeStretch(Table &table, int base, StretchCoding coding, int value)
{
    if (coding == StretchCoding::Base255) {
        // Base 255, not 256: the firmware counts the low part 0..254.
        table[base + StretchHigh] = value / 255 + 1;
        // The exact inverse of decodeStretch: 520 gives high 3 and low 10.
        table[base + StretchLow] = value % 255;
    } else {
        table[base + StretchLow] = value;
        table[base + StretchHigh] = 0;
    }
}

// Outputs 5 to 10 restart at bit 0 of the second area: output 7 at step 3 is entry 131, bit 2.
BlockBit stepBit(int output, int step)
{
    if (output <= 4)
        return {StepsA + step, output - 1};
    return {StepsB + step, output - 5};
}

BlockBit inUseBit(int output)
{
    // Output 1 maps to bit 4 and output 4 to bit 7, as bit 0 of this entry is the loop flag.
    if (output <= 4)
        return {FlagsA, output + 3};
    return {FlagsB, output - 5};
}

bool testBit(const Table &table, int base, BlockBit where)
{
    return blink::bitSet(table[base + where.entry], where.bit);
}

void putBit(Table &table, int base, BlockBit where, bool on)
{
    int &entry = table[base + where.entry];
    entry = blink::withBit(entry, where.bit, on);
}

namespace {

// Milliseconds of one step; wide enough for any stretch an edit can hold.
float rasterMs(int stretch) { return static_cast<float>(static_cast<long long>(stretch) * 20); }

} // namespace

std::string rasterText(int stretch)
{
    const float raster = rasterMs(stretch);
    // Stretch 49 gives 980 ms; 50 reaches 1000 and switches to seconds.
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
    // Minutes are used below 100 minutes, not just below 60.
    if (total < 6000000)
        return "Gesamtzeit = " + blink::fixedText(total / 60000.0, 3, 4) + " min";
    return "Gesamtzeit = " + blink::fixedText(total / 3600000.0, 3, 4) + " h";
}

} // namespace ledblink
