#pragma once

#include <array>
#include <string>

// The address-code tables: decoder address (as typed in an address row) to
// the code text the firmware keeps in its EEPROM. Unfilled entries are
// empty texts.
std::array<std::string, 350> buildMotorolaTurnoutCode();
std::array<std::string, 350> buildMotorolaAddressCode();
std::array<std::string, 2100> buildDccTurnoutCode();
