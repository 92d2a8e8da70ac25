#pragma once

#include <string>
#include <vector>

// Splits 8-bit text into lines at CR LF, LF or CR; a line end at the very
// end adds no empty line.
std::vector<std::string> splitLines(const std::string &text);
