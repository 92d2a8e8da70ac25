#pragma once

#include "HexBuilder.h"
#include "MainWindowTest.h"

#include <QString>

#include <cstdint>
#include <ostream>
#include <string>

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// Images that recognition takes for a known variant, for the row and load
// tests: the variant code in program words 0..2, the track format in word 8,
// an ID (version 3.54) and a configuration word, so the load asks nothing.
enum class Track { Motorola, Dcc, Neither };

namespace rowfixtures
{

// Code 5, "Dravik - Signal 1x4": R/G rows 1..4 "Ausgang / Out 1".."4", no page.
HexBuilder redGreenImage(Track track);
// Code 0x3F00, "Dravik - F-Dekoder Blinken": function rows 1..4 "Blink 1".."4", no page.
HexBuilder functionImage(Track track);
// Code 0x30FF, the 48-position turntable: R/G rows 1..4 and "Position1".."Position24"
// in rows 8..31, two columns of 15.
HexBuilder turntableImage(Track track);

// The three EEPROM bytes of a row at its slot (bytes E, E + 16, E + 32).
HexBuilder &rowBytes(HexBuilder &image, int row, std::uint8_t first, std::uint8_t second, std::uint8_t third);

} // namespace rowfixtures

// The real window with a loaded image and helpers for its rows.
class RowsTest : public MainWindowTest
{
protected:
    // Loads the image from a file in the temporary folder; the load must run
    // to its end without a box.
    void load(const HexBuilder &image, const QString &name = "image.hex");
    // The row's three EEPROM bytes joined, e.g. "0300C3".
    std::string eeRow(int row) const;
    void typeAddress(int row, const QString &text);
    void typeFunction(int row, const QString &text);
    // CheckRows, then EncodeRows when it passed, as the save runs them.
    bool checkAndEncode();
    // The base colour of a row's address edit.
    QColor addressColour(int row) const;
};
