#pragma once

#include "HexBuilder.h"

#include <cstdint>
#include <string>

class TFormMain;

// Puts the image into the state a load leaves it in: the blank fill (FF
// at even, 3F at odd program bytes; FF in the EEPROM), no ID, no
// configuration, both maxima 0. Tests then set the bytes they need.
void resetImage(TFormMain &window);
// Sets program byte index, raising RomMaxIndex like the reader does.
void putRom(TFormMain &window, int index, const std::string &byte);
// Sets EEPROM byte index, raising EeMaxIndex like the reader does.
void putEe(TFormMain &window, int index, const std::string &byte);

// A firmware image of the given variant code (the literals of three movlw
// words) in DCC format for the 12F629 family, with ID and configuration
// records so a load asks nothing.
HexBuilder variantImage(int code);
