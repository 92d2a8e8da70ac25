#pragma once

#include "HexBuilder.h"
#include "MainWindowTest.h"

#include <cstdint>
#include <vector>

class QComboBox;

// The firmware of a servo decoder variant (0xD2, 0x1D2, 0x4200, 0xD3) with
// a servo table in program words 0x500-0x6FF: every curve 10 points of
// stretch 10, all else 0, each word a retlw (high byte 0x34). ID and
// configuration records are there, so the load asks nothing.
HexBuilder servoFirmware(int variantCode);
// Entry e (0..127) of curve record k (1..4) as the table word's low byte.
HexBuilder &setServoEntry(HexBuilder &hex, int record, int entry, std::uint8_t value);
// The program word of entry e of record k.
int servoEntryWord(int record, int entry);

// A test with the real window and a servo decoder image loaded through
// LoadHexFile, so page 4 is shown and filled.
class ServoPageTest : public MainWindowTest
{
protected:
    void load(const HexBuilder &hex, const QString &name = "servo.hex");
    // What the user does with a drop-down list: choose an item.
    static void choose(QComboBox *combo, int index);
    // Saves through the main window, answering the question about the
    // unapplied page with Yes when asked; the file's bytes by HEX address
    // (EEPROM byte i at 0x4200 + 2i), -1 where the file holds none.
    std::vector<int> saveAndReadBytes(const QString &name, bool pending);
};
