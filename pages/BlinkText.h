#pragma once

#include <string>

// The time texts of the blink-pattern pages.
namespace blink
{

// A fixed-point number as the C format "%W.Pf" prints it: `decimals` places,
// a decimal point, padded with blanks on the left to at least `width`.
std::string fixedText(double value, int width, int decimals);

// The 4-output page: the step raster in seconds and the whole run in ms.
std::string rasterText(int stretch);
std::string totalText(int stretch, int count);

} // namespace blink
