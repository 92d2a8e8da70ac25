#pragma once

#include <string>
#include <vector>

// How the address rows of a variant are read.
enum class VariantMode {
    None,            // neither: rows shown with function edits, never decoded
    RedGreen,        // accessory addresses with a red/green output
    FunctionDecoder, // a decoder address and a function number per row
};

// The caption of one address row (1..47). Texts are UTF-8.
struct RowCaption {
    int row = 0;
    std::string text;

    bool operator==(const RowCaption &) const = default;
};

using CaptionList = std::vector<RowCaption>;

// The page number that stands for "no parameter page".
inline constexpr unsigned kNoPage = 0;

// One firmware variant of the catalogue: everything the main window sets
// when an image carries one of its codes.
struct VariantEntry {
    std::vector<int> codes; // one or two variant codes, each unique in the catalogue
    std::string title;
    VariantMode mode = VariantMode::None;
    // The two arguments of the row arrangement: 99 puts every row in one
    // column under the title, a smaller n starts a second column after row n.
    int rowsPerColumn = 99;
    int gapAfterRow = 0; // extra space after this row, 0 for none
    unsigned page = kNoPage;
    // Follows the documentation base address; empty: the base address alone.
    std::string documentationPath;
    CaptionList captions; // increasing row numbers; rows not named stay unused
    // Configuration data forced regardless of the chip byte ("CC01"), or empty.
    std::string forcedConfig;
    // The one variant that uses no address rows still counts as recognised.
    bool recognisedWithoutRows = false;
};
