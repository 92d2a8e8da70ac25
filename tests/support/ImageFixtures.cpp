/*
 * Drives the window's HEX reader and writer directly on lines of text, without files. parseLines()
 * feeds the reader from a blank image, buildLines() collects what the writer produced, and
 * recordSound() checks a line without using either.
 */
#include "ImageFixtures.h"

#include "InfoFixtures.h"
#include "app/Reader.h"

#include <cctype>

bool parseLines(TFormMain &window, const std::vector<std::string> &lines)
{
    resetImage(window);
    // resetImage() leaves these two flags alone, so an earlier parse would show through.
    window.IdFound = false;
    window.ConfigFound = false;
    for (std::string line : lines) {
        if (line.empty())
            continue;
        for (char &c : line)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!window.ParseHexLine(line))
            return false;
    }
    return true;
}

std::vector<std::string> buildLines(TFormMain &window)
{
    const int count = window.BuildHexLines();
    return {window.HexString.begin(), window.HexString.begin() + count};
}

bool recordSound(const std::string &line)
{
    // Colon, length, address, type and checksum make 11 characters without data; digit pairs after
    // the colon keep the length odd.
    if (line.size() < 11 || line[0] != ':' || line.size() % 2 == 0)
        return false;
    int sum = 0;
    for (std::size_t i = 1; i < line.size(); i += 2) {
        const std::string pair = line.substr(i, 2);
        if (pair.find_first_not_of("0123456789ABCDEF") != std::string::npos)
            return false;
        sum += std::stoi(pair, nullptr, 16);
    }
    const int reclen = std::stoi(line.substr(1, 2), nullptr, 16);
    // ":00000001FF" passes: its bytes sum to 256 and its length byte is 0.
    return sum % 256 == 0 && line.size() == 11 + 2 * static_cast<std::size_t>(reclen);
}
