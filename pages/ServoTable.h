#pragma once

// ServoTable / CurveRecord: the servo page's working copy of the servo
// curves that the firmware keeps in the low bytes of program words
// 0x500-0x6FF. Pure C++, no widgets.
//
// Stable API (used by the curve page, the servo address page, the curve
// tools and the curve files):
//   ServoTable t;                  two halves of 256 ints, all 0 at start
//   t.HalfA[i], t.HalfB[i]         low byte of word 0x500 + i / 0x600 + i
//   t.read(getRom)                 image -> copy (getRom(index) gives the
//                                  byte text of Hex_ROM[index])
//   t.write(setRom)                copy -> image (setRom(index, text));
//                                  only the even (low-byte) indices
//                                  0xA00..0xBFE and 0xC00..0xDFE are written
//   t.record(k)                    CurveRecord view of curve k = 1..4
//   CurveRecord r = t.record(k);
//   r[e]                           raw entry e = 0..127 (int&)
//   r.position(i)/setPosition(i,v) bits 0-6 of point i (0..99), relay kept
//   r.relay(i)/setRelay(i,on)      bit 7 of point i
//   r.flags()/setFlags(v)          entry 100, servo flags (Flag* constants)
//   r.count()/setCount(n)          entry 101, point count as stored
//   r.stretch()/setStretch(s)      entry 102
//   r.addressA(slot)/setAddressA   entries 103 (slot 0, address k) and 106
//   r.addressB(slot)/setAddressB   entries 104 (slot 0) and 107 (slot 1,
//                                  address k + 4)
//   r.switchMask()/setSwitchMask   entry 110
// Setters store what they are given (no limiting); the callers limit as
// their edits require. Entries read from the image are 0..255.
#include <array>
#include <functional>
#include <span>
#include <string>

class CurveRecord
{
public:
    static constexpr int Size = 128;
    static constexpr int MaxPoints = 100;
    static constexpr int CountEntry = 101;
    static constexpr int StretchEntry = 102;
    static constexpr int FlagsEntry = 100;
    static constexpr int SwitchMaskEntry = 110;

    // Servo flags of entry 100.
    static constexpr int FlagVoltageOff = 0x02;     // "Spannung aus"
    static constexpr int FlagPulsesOff = 0x04;      // "Impulse aus"
    static constexpr int FlagNoInterruption = 0x40; // "keine Unterbrechung"
    static constexpr int FlagNoRepetition = 0x80;   // "keine Wiederholung"
    static constexpr int RelayBit = 0x80;

    explicit CurveRecord(std::span<int, Size> entries) : e(entries) {}

    int &operator[](int index) const { return e[index]; }
    std::span<int, Size> entries() const { return e; }

    int position(int i) const { return e[i] & 0x7F; }
    void setPosition(int i, int v) const { e[i] = (e[i] & RelayBit) | (v & 0x7F); }
    bool relay(int i) const { return (e[i] & RelayBit) != 0; }
    void setRelay(int i, bool on) const { e[i] = on ? (e[i] | RelayBit) : (e[i] & ~RelayBit); }

    int flags() const { return e[FlagsEntry]; }
    void setFlags(int v) const { e[FlagsEntry] = v; }
    int count() const { return e[CountEntry]; }
    void setCount(int n) const { e[CountEntry] = n; }
    // The count limited to 1..100, as drawing and saving use it.
    int drawnCount() const;
    int stretch() const { return e[StretchEntry]; }
    void setStretch(int s) const { e[StretchEntry] = s; }

    // slot 0: address k (entries 103, 104); slot 1: address k + 4 (106, 107).
    int addressA(int slot) const { return e[slot == 0 ? 103 : 106]; }
    void setAddressA(int slot, int v) const { e[slot == 0 ? 103 : 106] = v; }
    int addressB(int slot) const { return e[slot == 0 ? 104 : 107]; }
    void setAddressB(int slot, int v) const { e[slot == 0 ? 104 : 107] = v; }

    int switchMask() const { return e[SwitchMaskEntry]; }
    void setSwitchMask(int v) const { e[SwitchMaskEntry] = v; }

private:
    std::span<int, Size> e;
};

class ServoTable
{
public:
    static constexpr int HalfSize = 256;
    static constexpr int RomIndexA = 0xA00; // Hex_ROM index of word 0x500's low byte
    static constexpr int RomIndexB = 0xC00; // Hex_ROM index of word 0x600's low byte

    using RomReader = std::function<std::string(int index)>;
    using RomWriter = std::function<void(int index, const std::string &text)>;

    std::array<int, HalfSize> HalfA{};
    std::array<int, HalfSize> HalfB{};

    // Curve k = 1..4: 1 and 2 are the halves of A, 3 and 4 those of B.
    CurveRecord record(int k);

    void read(const RomReader &getRom);
    // Entries outside 0..255 (only curve or setup files can bring them) are
    // written limited to 0..255, so no wider value ever reaches the image.
    void write(const RomWriter &setRom) const;

    // The byte written for an entry.
    static int storedByte(int entry);

    bool operator==(const ServoTable &) const = default;
};
