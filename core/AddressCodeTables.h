#pragma once

#include <array>
#include <string>

// The address-code tables: decoder address (as typed in an address row) to
// the code text the firmware keeps in its EEPROM. Unfilled entries are
// empty texts.
std::array<std::string, 350> buildMotorolaTurnoutCode();
std::array<std::string, 350> buildMotorolaAddressCode();
std::array<std::string, 2100> buildDccTurnoutCode();

// The one entry of the DCC turnout table whose code, or the green form of
// whose code, the text could be (0 for none); the caller compares it. Bytes 2
// and 3 carry output and decoder; the green form changes neither.
int dccTurnoutIndex(const std::string &code);
