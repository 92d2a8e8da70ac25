#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the extras page shows for each firmware variant, as constant data,
// and the byte encodings its controls read and write. No widgets here: the
// frame reads these tables in one place.
namespace extras
{

// One parameter row: an EEPROM byte edited as a decimal number.
struct ParamRowDef {
    const char *caption;  // UTF-8
    const char *hint;     // UTF-8
    int address;          // index into the EEPROM
    float secondsPerUnit; // 0: the row shows no seconds text
    int min;              // inclusive
    int max;              // inclusive
};

// The captions of the mode radios of one firmware family. count 2..4 is the
// number of modes; 0 means the group stands alone, without its advice text
// and without radios (only the boxes of the entry).
struct ModeSet {
    std::array<const char *, 4> captions;
    int count;
};

// The lock box "Mode-Umschaltung SPERREN" (bit 7 of the mode byte).
enum class LockBox { Hidden, Shown, VersionTest };

// The controls beyond rows and modes that a variant shows.
enum class Extra {
    None,
    TurnoutBox,       // byte 0 "AB": switch off only after the time-out
    SwitchOffBoxes,   // byte 0 nibbles: outputs switched off by central / time-out
    FadingBar,        // byte 0x20: fading speed, six fixed texts
    RunningSpeedBar,  // byte 0x20: running speed 1..255
    TwoOutputBoxes,   // byte 0x20 bits 0 and 1: outputs 9 and 10
    SevenOutputBoxes, // byte 0x20 bits 0-7 but 5: neon output functions
    NeonBars,         // bytes 0x40, 0x41: dark and bright brightness level
};

struct ExtrasEntry {
    std::vector<int> codes;
    std::vector<const ParamRowDef *> rows; // in order from row 0
    int firstRowTop = 20;
    const ModeSet *modes = nullptr; // nullptr: no mode group
    bool bit6Box = false;           // "Dumm Mode" box shown
    LockBox lockBox = LockBox::Hidden;
    // The whole mode group (with the lock box) only when the version test
    // passes; otherwise the entry shows nothing of it.
    bool groupNeedsVersion = false;
    Extra extra = Extra::None;
    bool extraBeforeRows = false; // the fading bar of the newer traffic light
};

// The entry that lists variantId, or nullptr: such a variant gets an empty page.
const ExtrasEntry *findExtrasEntry(int variantId);
const std::vector<ExtrasEntry> &extrasEntries();

// EEPROM bytes the page edits.
inline constexpr int kModeByte = 0x00;
inline constexpr int kOptionByte = 0x20;
inline constexpr int kDarkLevelByte = 0x40;
inline constexpr int kBrightLevelByte = 0x41;

// The lock box of a version-tested entry is shown only for versions above
// 3.54. The float version is compared with the double 3.54, so a file of
// version 3.54 (as float just below the double) does not pass.
bool versionAllowsLock(float firmwareVersion);

// The mode radio (0..5) of the lowest set bit among bits 0-5, or -1.
int lowestModeBit(int modeByte);
// v with the given bit set or cleared.
int withBit(int value, int bit, bool on);

// Fading speed: the bar position 0..5 of a byte text, nothing for a text
// that is none of the six; and the text a position writes.
std::optional<int> fadingPosition(const std::string &text);
const char *fadingText(int position);
inline constexpr int kFadingMax = 5;
inline constexpr const char *kFadingFallbackText = "11"; // position 5

// Switch-off options in byte 0: a nibble 0xA means "not switched off" by the
// central's OFF command (high nibble) or by the time-out (low nibble).
bool switchOffByCentral(int modeByte);
bool switchOffByTimeout(int modeByte);
int switchOffByte(bool byCentral, bool byTimeout);

// The turnout option text in byte 0.
inline constexpr const char *kTurnoutOnlyAfterTimeout = "AB";
inline constexpr const char *kTurnoutNormal = "01";

// The option boxes cbx_zusatz_1..8 stand for bits 0..7 of byte 0x20 in
// the neon variants; bit 5 (cbx_zusatz_6) is never shown and always kept.
struct OutputBox {
    int box;             // 1..8: cbx_zusatz_<box>
    const char *caption; // UTF-8
    const char *hint;    // UTF-8
    int top;
};
inline constexpr int outputBit(int box) { return box - 1; }
inline constexpr int kKeptOutputBit = 5;
// The seven shown boxes of the newer neon firmware, top to bottom.
const std::array<OutputBox, 7> &sevenOutputBoxes();
// The two boxes of the older neon firmware (outputs 9 and 10).
const std::array<OutputBox, 2> &twoOutputBoxes();
// The byte after a click: the bits of the given boxes from their check
// states (index box - 1), every other bit kept.
int outputByte(int oldValue, const std::array<bool, 8> &checked, const std::vector<int> &boxes);

// "(%3.1f sec.)" of value x secondsPerUnit, computed in double.
std::string secondsText(int value, float secondsPerUnit);

} // namespace extras
