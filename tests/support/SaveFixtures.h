#pragma once

#include "HexBuilder.h"
#include "catalogue/VariantDetection.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A HEX file as written, read back independently of the program's reader:
// every data byte by its HEX byte address, and whether each record is sound.
struct WrittenHex {
    std::string text;
    std::vector<std::string> lines; // split at CR LF
    std::map<int, int> bytes;       // HEX byte address -> value
    bool wellFormed = true;         // every line a record with a right checksum, CR LF line ends

    // EEPROM byte i (the low byte of the word at 0x4200 + 2i), -1 if absent.
    int ee(int index) const;
    // The three bytes of an address-row slot E: E, E + 16, E + 32.
    std::vector<int> slot(int first) const;
};

WrittenHex readWrittenHex(const QString &fileName);

// The firmware of an accessory variant: the code as three movlw literals
// and the address format's word; with ID and configuration records, so the
// load asks nothing.
HexBuilder accessoryFirmware(int variantCode, AddressFormat format);
