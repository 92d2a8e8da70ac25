/*
 * Decodes the image's hex byte texts into plain integers and encodes them again on writing. Curve
 * views point straight into the two halves, so an edit through a view needs no copying back.
 */
#include "pages/ServoTable.h"

#include "core/ByteText.h"
#include "core/HexConverter.h"

#include <algorithm>

int CurveRecord::drawnCount() const { return std::clamp(count(), 1, MaxPoints); }

// For k = 4 the view covers HalfB[128] to HalfB[255]. It owns nothing and must not outlive the
// table.
CurveRecord ServoTable::record(int k)
{
    std::array<int, HalfSize> &half = k <= 2 ? HalfA : HalfB;
    const int first = (k == 2 || k == 4) ? CurveRecord::Size : 0;
    return CurveRecord(std::span<int, CurveRecord::Size>(half.data() + first, CurveRecord::Size));
}

void ServoTable::read(const RomReader &getRom)
{
    for (int i = 0; i < HalfSize; ++i)
        HalfA[i] = hexConverter.HexByteToInt(getRom(RomIndexA + 2 * i));
    for (int i = 0; i < HalfSize; ++i)
        HalfB[i] = hexConverter.HexByteToInt(getRom(RomIndexB + 2 * i));
}

int ServoTable::storedByte(int entry) { return std::clamp(entry, 0, 255); }

void ServoTable::write(const RomWriter &setRom) const
{
    // Built once, on the first call. storedByte() keeps the index within its 256 texts.
    static const std::array<std::string, 256> text = buildHexByteText();
    for (int i = 0; i < HalfSize; ++i)
        setRom(RomIndexA + 2 * i, text[storedByte(HalfA[i])]);
    for (int i = 0; i < HalfSize; ++i)
        setRom(RomIndexB + 2 * i, text[storedByte(HalfB[i])]);
}
