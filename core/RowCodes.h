#pragma once

#include <string>

// The pure side of the address rows: where a row's bytes lie in the EEPROM,
// the red and green forms of the turnout codes, the function bytes and the
// address bytes of a DCC function-decoder row. Byte texts are two upper-case
// hex digits, compared exactly.
namespace rowcodes
{

// First of the three EEPROM bytes of a row (the others lie 16 and 32 above).
// A counter runs 0..15 in block 0, then 1..15 in block 4 and restarts at 1
// there, so rows 31 to 47 reuse the slots of rows 16 to 30.
int rowSlot(int row);

// The Motorola turnout tables hold the green output: the red one has the top
// two bits of byte 3 cleared (5th character C -> 0, F -> 3).
std::string motorolaRedForm(const std::string &code);

// The DCC turnout tables hold the red output: the green one has bit 1 of
// byte 2 set (4th character 0/4/8/C -> 2/6/A/E) and bit 0 of byte 1 inverted.
std::string dccGreenForm(const std::string &code);

// The function byte of a function number (Motorola 1..4, DCC 1..12); an
// empty text for a number without one.
std::string motorolaFunctionByte(int function);
std::string dccFunctionByte(int function);

// The function number of a function byte; 0 for a byte not in the table.
int motorolaFunctionNumber(const std::string &byte);
int dccFunctionNumber(const std::string &byte);

// DCC function decoder: second byte address mod 256, third byte address
// div 256 with the top two bits set for a long address (128 and more).
int dccFunctionLowByte(int address);
int dccFunctionHighByte(int address);
// The address of the second and third byte values (the top two bits of the
// high byte are the long-address marker).
int dccFunctionAddress(int lowByte, int highByte);

} // namespace rowcodes
