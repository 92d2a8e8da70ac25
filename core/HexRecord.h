#pragma once

#include <QString>

#include <cstddef>
#include <string>

// One Intel HEX line of a PIC mid-range image, classified by the record
// layout, the record types and the PIC address map, without touching any
// image. The main window's reader stores what it says; the info dialog's
// comparison compares it. Both see the same fields and the same refusals.
//
// Layout (character positions counted from 1): ":" (not tested), RECLEN 2-3,
// LOAD OFFSET high 4-5 and low 6-7, RECTYP 8-9, then two characters per data
// byte. The checksum is not tested. A line is expected upper-cased.

enum class HexRecordKind {
    ProgramMemory,  // RECTYP "00", high byte 0x00-0x1F
    Id,             // "00" at 0x4000: the four ID words
    Config,         // "00" at 0x400E: the configuration word
    OtherId,        // "00" at any other 0x40xx: ignored, accepted
    Eeprom,         // "00", high byte 0x42 or 0x43
    EndOfFile,      // ":00000001FF" exactly
    ExtendedLinear, // ":020000040000FA" exactly
    StartLinear,    // RECTYP "05": ignored, accepted
    Error,          // refused; see HexRecord::error
};

enum class HexRecordError {
    None,
    E201, // data record outside the address map (also: EEPROM past 0x43FF)
    E202, // end-of-file record other than ":00000001FF"
    E203, // RECTYP "02"
    E204, // RECTYP "03"
    E205, // extended linear address record other than ":020000040000FA"
    E206, // any other RECTYP (also: a line too short for its fields, or a
          // data record shorter than its RECLEN announces)
};

struct HexRecord {
    HexRecordKind kind = HexRecordKind::Error;
    HexRecordError error = HexRecordError::None;

    std::string line;        // the line as handed over
    std::string reclenText;  // positions 2-3, as they stand (may be shorter)
    std::string highText;    // positions 4-5
    std::string lowText;     // positions 6-7
    std::string rectypText;  // positions 8-9
    int reclen = 0;          // HexConverter values of the three texts above
    int high = 0;
    int low = 0;

    // ProgramMemory: Hex_ROM index of data byte 0 (high * 256 + low).
    // Eeprom: Hex_EE index of data word 0 (low div 2, plus 128 for 0x43).
    // Otherwise 0.
    int start = 0;

    bool accepted() const { return kind != HexRecordKind::Error; }

    // ProgramMemory: number of data bytes (RECLEN); Eeprom: number of data
    // words (RECLEN div 2); Id: number of ID characters (RECLEN div 2).
    int count() const;
    // ProgramMemory: data byte k (positions 10 + 2k, 11 + 2k).
    std::string dataByte(int k) const;
    // Eeprom: the low byte of data word k (positions 10 + 4k, 11 + 4k).
    std::string eepromByte(int k) const;
    // Id: one character per ID word (position 11 + 4k), joined.
    std::string idText() const;
    // Config: the 2 x RECLEN data characters from position 10.
    std::string configText() const;
};

// Classifies one (upper-cased) line. Never fails: a bad line comes back
// with kind Error and its error code. A data record is accepted only if the
// line holds all 2 x RECLEN data characters it announces, and an EEPROM
// record only if it ends at or below 0x43FF, so an accepted record never
// reads past the line's end and never leaves the image.
HexRecord decodeHexRecord(const std::string &line);

// Which E206 text: the reader's reads "RECTYP (Identifier 3)", the
// comparison's "RECTYP (Identifies 3)" like E201..E205.
enum class HexMessageStyle { Reader, Comparison };

// The longest line a record message quotes whole; a longer one is quoted
// with its first HexMessageQuoteMax characters followed by "...".
constexpr std::size_t HexMessageQuoteMax = 600;

// The message box text of a refused record (empty for an accepted one):
// the line, RECLEN, LOAD OFFSET high and low and RECTYP, as they stand.
QString hexRecordMessage(const HexRecord &record, HexMessageStyle style = HexMessageStyle::Reader);

// The Intel HEX checksum of a record body (RECLEN through the last data
// byte, no ":" and no checksum): two upper-case hex digits. An odd last
// character is ignored. Empty when a pair is not a hex number.
std::string hexRecordChecksum(const std::string &body);

// A whole record: ":" + body + checksum; empty when the checksum fails.
std::string hexRecordLine(const std::string &body);
