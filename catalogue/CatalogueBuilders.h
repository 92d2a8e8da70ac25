#pragma once

#include "catalogue/VariantEntry.h"

#include <string>
#include <vector>

// Small builders for the catalogue tables, so that each entry reads like one
// line of the variant list and each caption list like the list it stands for
// ("Ausgang / Out 1" to "Ausgang / Out 10").
namespace catalogue_build
{

using Texts = std::vector<std::string>;

// prefix + number for first..last; digits > 1 pads with leading zeros.
Texts numbered(const std::string &prefix, int first, int last, int digits = 1);
// The same text count times.
Texts repeated(const std::string &text, int count);
// Every text with prefix in front.
Texts prefixed(const std::string &prefix, const Texts &texts);
// a followed by b.
Texts operator+(Texts a, const Texts &b);
CaptionList operator+(CaptionList a, const CaptionList &b);
// The texts on consecutive rows, starting at firstRow.
CaptionList rows(const Texts &texts, int firstRow = 1);

// An entry that forces no configuration and uses rows to count as recognised.
VariantEntry variant(std::vector<int> codes, std::string title, VariantMode mode, int rowsPerColumn,
                     int gapAfterRow, unsigned page, std::string documentationPath, CaptionList captions);

} // namespace catalogue_build
