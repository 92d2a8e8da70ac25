#pragma once

#include <array>
#include <string>

// "00".."FF" by value: the one way a byte value becomes image text.
std::array<std::string, 256> buildHexByteText();
