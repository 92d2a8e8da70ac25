#include "pages/BlinkText.h"

#include <charconv>
#include <cmath>

namespace blink
{

std::string fixedText(double value, int width, int decimals)
{
    // The pages print these texts with C formats ("%2.2f"), which write a
    // decimal point whatever the locale; to_chars does the same.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string rasterText(int stretch)
{
    const int raster = stretch * 20; // milliseconds
    return "Zeit-Raster = " + fixedText(raster / 1000.0, 2, 2);
}

std::string totalText(int stretch, int count)
{
    const long long total = static_cast<long long>(stretch) * 20 * count;
    return "Gesamtzeit = " + std::to_string(total) + " ms";
}

} // namespace blink
