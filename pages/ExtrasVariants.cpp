/*
 * Describes, as constant data, which parameter rows, mode captions and extra controls belong to
 * each variant code, and converts between the EEPROM bytes and the states of those controls. The
 * list of entries is built once, on first use, and looked up by code; the entries point to shared
 * row and caption definitions instead of holding copies. The conversion functions keep no state:
 * each works on the value it is given and returns the result, so storing a byte is up to the
 * caller.
 */
#include "pages/ExtrasVariants.h"

#include <charconv>

namespace extras
{

namespace
{

// The seven parameter rows. The neon function decoders' time-out carries the
// caption of the turnout time-out but accepts the whole byte.
const ParamRowDef R1{
    "Time Out (1..127)", "Zeit, nach der der Antrieb immer spätestens abgeschaltet wird", 0x20, 0.5f, 1, 127};
// Same address and unit as R1 but the whole byte is allowed: 255 x 0.5 gives 127.5 seconds at the
// upper end.
const ParamRowDef R2{
    "Abschaltzeit in Mode 3 (1..255)", "Zeit, nach der in Mode 3 abgeschaltet wird", 0x20, 0.5f, 1, 255};
const ParamRowDef R3{
    "Time Out (1..127)", "Zeit, nach der der Antrieb immer spätestens abgeschaltet wird", 0x20, 0.5f, 1, 255};
// R4 and R5 count in steps of 0.2 seconds, so their upper end of 255 stands for 51.0 seconds.
const ParamRowDef R4{"Grünphase Haupt (x 0.2 s)", "Länge der Grünphase Hauptstrasse", 0x60, 0.2f, 1, 255};
const ParamRowDef R5{"Grünphase Neben (x 0.2 s)", "Länge der Grünphase Nebenstrasse", 0x70, 0.2f, 1, 255};
// A unit of 0 marks R6 and R7 as plain numbers without a seconds text.
const ParamRowDef R6{"Ablaufgeschwindigkeit (1..255)", "1 = schnell\n255 = langsam", 0x20, 0.0f, 1, 255};
const ParamRowDef R7{
    "Mindestanzahl (1..9)", "Anzahl der mindest aktiven Ausgänge beim Ablauf", 0x2F, 0.0f, 1, 9};

// In all these sets the captions beyond count are null pointers, because the array has room for
// four; a loop over the captions must stop at count.
const ModeSet kSchalten{
    {"Mode 1: Normale Betriebsart", "Mode 2: Dumm-Mode", "Mode 3: Selbstabschaltungs-Mode"}, 3};
const ModeSet kRelais{{"Mode 1: Normale Betriebsart", "Mode 2: Dumm-Mode", "Mode 3: Selbstabschaltungs-Mode",
                       "Mode 4: Single Output-Mode"},
                      4};
const ModeSet kSignal{{"Mode 1: Normale Betriebsart", "Mode 2: mit Dunkeltastung"}, 2};
const ModeSet kRot{{"Mode 1: ohne ROT", "Mode 2: mit ROT "}, 2};
const ModeSet kDumm{{"Mode 1: Normale Betriebsart", "Mode 2: Dumm-Mode"}, 2};
const ModeSet kSteuerwagen{{"Mode 1: Normale Betriebsart", "Mode 2: Steuerwagen"}, 2};
const ModeSet kSteuerwagen34{{"Mode 1: Normale Betriebsart", "Mode 2: Steuerwagen (Ausgang 3/4)"}, 2};
const ModeSet kAmpel{{"Mode 1: Deutschland", "Mode 2: Österreich"}, 2};
const ModeSet kGas{{"Mode 1: Normale Betriebsart", "Mode 2: kein Einschaltblitz",
                    "Mode 3: keine Druckschwankungen", "Mode 4: kein Blitz, keine Schwankungen"},
                   4};
const ModeSet kNeon{{"Mode 1: Normale Betriebsart Neon", "Mode 2: Steuerwagen Neon",
                     "Mode 3: Normale Betriebsart ohne Neon", "Mode 4: Steuerwagen ohne Neon"},
                    4};
// No captions at all: the count of 0 still differs from a null modes pointer, which means that
// there is no mode group.
const ModeSet kGroupAlone{{}, 0};

// Leaves modes at nullptr and the box members at their defaults, so an entry made here has no mode
// group. The lists are taken by value and moved into the entry.
ExtrasEntry rowsOnly(std::vector<int> codes, std::vector<const ParamRowDef *> rows, Extra extra = Extra::None)
{
    ExtrasEntry e;
    e.codes = std::move(codes);
    e.rows = std::move(rows);
    e.extra = extra;
    return e;
}

// Adds a mode group to what rowsOnly builds. Only the address of the set is stored, so the set
// must outlive the entry; the constants above do, a temporary would not.
ExtrasEntry modes(std::vector<int> codes, std::vector<const ParamRowDef *> rows, const ModeSet &set,
                  bool bit6, LockBox lock, Extra extra = Extra::None)
{
    ExtrasEntry e = rowsOnly(std::move(codes), std::move(rows), extra);
    e.modes = &set;
    e.bit6Box = bit6;
    e.lockBox = lock;
    return e;
}

// Each push_back gives the codes that share one layout. A code should stand in one entry only,
// since the lookup stops at the first match.
std::vector<ExtrasEntry> buildEntries()
{
    // Short names for the lock column of the calls below. None is LockBox::Hidden here and has
    // nothing to do with Extra::None.
    constexpr LockBox V = LockBox::VersionTest;
    constexpr LockBox Shown = LockBox::Shown;
    constexpr LockBox None = LockBox::Hidden;
    std::vector<ExtrasEntry> t;
    t.push_back(rowsOnly({0x8}, {&R1}));
    t.push_back(rowsOnly({0x208}, {&R1}, Extra::TurnoutBox));
    t.push_back(rowsOnly({0xA}, {&R1}));
    t.push_back(rowsOnly({0x20A}, {&R1}, Extra::TurnoutBox));
    t.push_back(modes({0xB}, {&R2}, kSchalten, false, V));
    t.push_back(rowsOnly({0x2}, {&R1}));
    t.push_back(rowsOnly({0x202}, {&R1}, Extra::TurnoutBox));
    t.push_back(modes({0x3}, {}, kSignal, false, V));
    t.push_back(modes({0x13F00}, {}, kGroupAlone, true, None));
    t.push_back(modes({0x3D00}, {}, kSteuerwagen, false, None));
    t.push_back(modes({0x13D00}, {}, kSteuerwagen, true, Shown));
    t.push_back(modes({0x69}, {&R2}, kRelais, false, V));
    t.push_back(rowsOnly({0x65}, {&R1}));
    t.push_back(rowsOnly({0x265}, {&R1}, Extra::TurnoutBox));
    t.push_back(rowsOnly({0x365, 0x302, 0x308, 0x30A, 0x30C}, {&R1}, Extra::SwitchOffBoxes));
    t.push_back(modes({0x6A}, {&R2}, kSchalten, false, V));
    t.push_back(modes({0x6C}, {}, kSignal, false, V));
    t.push_back(modes({0x6D}, {}, kSignal, false, V));
    t.push_back(modes({0x68}, {}, kDumm, false, V));
    t.push_back(rowsOnly({0x167}, {}, Extra::FadingBar));
    {
        // The one entry with both rows and a bar above them: its rows start at 120 instead of the
        // default 20, which leaves the space for the bar.
        ExtrasEntry e = modes({0x267}, {&R4, &R5}, kAmpel, false, V, Extra::FadingBar);
        e.firstRowTop = 120;
        e.extraBeforeRows = true;
        t.push_back(e);
    }
    t.push_back(rowsOnly({0x6F}, {}, Extra::RunningSpeedBar));
    t.push_back(rowsOnly({0x170}, {}, Extra::TwoOutputBoxes));
    t.push_back(rowsOnly({0x270}, {}, Extra::SevenOutputBoxes));
    t.push_back(rowsOnly({0x71}, {&R6, &R7}));
    {
        // The lock box is given as Shown, yet it depends on the version too, because
        // groupNeedsVersion covers the whole group and not just the box.
        ExtrasEntry e = modes({0x66}, {}, kGas, false, Shown);
        e.groupNeedsVersion = true;
        t.push_back(e);
    }
    t.push_back(modes({0x3E00}, {}, kDumm, false, None));
    t.push_back(modes({0x13E00}, {}, kSteuerwagen34, true, Shown));
    for (int code : {0xC9, 0x1C9, 0xCA, 0x1CA})
        t.push_back(modes({code}, {}, kSignal, false, V));
    t.push_back(modes({0xCB}, {}, kRot, false, V));
    for (int code : {0xCD, 0xCE, 0xCF})
        t.push_back(modes({code}, {}, kSignal, false, V));
    // Both neon entries use R3, rows and bars being the same; they differ in the bit 6 box and the
    // lock box.
    t.push_back(modes({0x1A4100, 0x1B4100}, {&R3}, kNeon, false, None, Extra::NeonBars));
    t.push_back(modes({0x2A4100, 0x2B4100}, {&R3}, kNeon, true, Shown, Extra::NeonBars));
    return t;
}

const char *const kNormalNeonHint =
    "Wenn nicht aktiviert, dann ist dieser Ausgang ein normaler 'Neon' Effekt Ausgang";
const char *const kDefectNeonHint =
    "Wenn nicht aktiviert, dann ist dieser Ausgang ein 'Neon' Effekt Ausgang, der "
    "auch als 'defekt' definiert werden kann";

// Position 0..5 and its byte text; reading and writing use the same table.
const std::array<const char *, kFadingMax + 1> kFadingTexts = {"FF", "66", "33", "22", "12", "11"};

} // namespace

// The local static is built on the first call and is const afterwards, so references and pointers
// into it stay valid until the program ends.
const std::vector<ExtrasEntry> &extrasEntries()
{
    static const std::vector<ExtrasEntry> entries = buildEntries();
    return entries;
}

// Compares the full code, upper digits included: 0x3D00 and 0x13D00 find different entries. The
// result points into the shared list and must not be deleted.
const ExtrasEntry *findExtrasEntry(int variantId)
{
    for (const ExtrasEntry &entry : extrasEntries())
        for (int code : entry.codes)
            if (code == variantId)
                return &entry;
    return nullptr;
}

bool versionAllowsLock(float firmwareVersion) { return static_cast<double>(firmwareVersion) > 3.54; }

// Bits 6 and 7 are left out, as they belong to the boxes and not to a radio. 0x86 has bits 1, 2
// and 7 set and gives 1; 0xC0 gives -1.
int lowestModeBit(int modeByte)
{
    for (int bit = 0; bit <= 5; ++bit)
        if (modeByte & (1 << bit))
            return bit;
    return -1;
}

int withBit(int value, int bit, bool on) { return on ? value | (1 << bit) : value & ~(1 << bit); }

// The comparison is exact and case-sensitive: "22" gives position 3, while "ff" or an empty text
// gives nothing.
std::optional<int> fadingPosition(const std::string &text)
{
    for (int p = 0; p <= kFadingMax; ++p)
        if (text == kFadingTexts[p])
            return p;
    return std::nullopt;
}

const char *fadingText(int position)
{
    // Guards the array index; a position outside 0..5 gets the fallback text instead of reading
    // past the table.
    if (position < 0 || position > kFadingMax)
        return kFadingFallbackText;
    return kFadingTexts[position];
}

// The two nibbles are judged independently. For 0xAB the high nibble is A, so the central does not
// switch off, while the low nibble B means that the time-out does.
bool switchOffByCentral(int modeByte) { return (modeByte & 0xF0) != 0xA0; }
bool switchOffByTimeout(int modeByte) { return (modeByte & 0x0F) != 0x0A; }

// Inverse of the two tests above: both true gives 0x00, only byCentral gives 0x0A, only byTimeout
// gives 0xA0, neither gives 0xAA. The byte is built from zero, so nothing of an earlier value
// survives.
int switchOffByte(bool byCentral, bool byTimeout)
{
    int f = 0;
    if (!byTimeout)
        f |= 0x0A;
    if (!byCentral)
        f |= 0xA0;
    return f;
}

// The first number selects the bit through outputBit, so the order on the page is independent of
// the bit order: box 3 stands first and owns bit 2. Box 6 is absent, which keeps bit 5 out of
// reach.
const std::array<OutputBox, 7> &sevenOutputBoxes()
{
    static const std::array<OutputBox, 7> boxes = {{
        {3, "Ausgang 1/2/3 = 'Schweißer'", kNormalNeonHint, 40},
        {4, "Ausgang 4 = 'Schweißer'", kDefectNeonHint, 60},
        {5, "Ausgang 5/6/7/8 = 'Schweißer'", kNormalNeonHint, 80},
        {7, "Ausgang 9 = 'Schweißer'", kDefectNeonHint, 100},
        {2, "Ausgang 10 = 'Schweißer'", kNormalNeonHint, 120},
        {8, "Ausgang 4 = 'Neon defekt'", "keine Wirkung, wenn Ausgang 4 als 'Schweißer' definiert", 160},
        {1, "Ausgang 9 = 'Neon defekt'", "keine Wirkung, wenn Ausgang 9 als 'Schweißer' definiert", 180},
    }};
    return boxes;
}

const std::array<OutputBox, 2> &twoOutputBoxes()
{
    // The older firmware names only the two outputs; captions of their own
    // so no text of an earlier variant is left on them.
    static const std::array<OutputBox, 2> boxes = {{
        {1, "Ausgang 9", "", 40},
        {2, "Ausgang 10", "", 60},
    }};
    return boxes;
}

// Only boxes named in the list are changed, and their numbers must be 1..8 because they index
// checked. With an old value of 0x20, boxes 1 and 2 listed and only box 1 checked, the result is
// 0x21.
int outputByte(int oldValue, const std::array<bool, 8> &checked, const std::vector<int> &boxes)
{
    int v = oldValue;
    for (int box : boxes)
        v = withBit(v, outputBit(box), checked[box - 1]);
    return v & 0xFF;
}

// A value of 127 at 0.5 seconds per unit gives "(63.5 sec.)".
std::string secondsText(int value, float secondsPerUnit)
{
    // As printf's "%3.1f", but with a decimal point whatever the C locale.
    char number[64];
    const auto result =
        std::to_chars(number, number + sizeof number, static_cast<double>(secondsPerUnit) * value,
                      std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the end of the text must come from result.ptr.
    std::string digits(number, result.ptr);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), ' ');
    return "(" + digits + " sec.)";
}

} // namespace extras
