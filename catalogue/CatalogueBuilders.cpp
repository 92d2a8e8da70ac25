/*
 * Assembles the captions and entries of the catalogue tables from small functions that return new
 * values. Texts are made and joined first, then each gets its row number, and last the captions
 * are packed into an entry with its codes and layout values.
 */
#include "catalogue/CatalogueBuilders.h"

#include <utility>

namespace catalogue_build
{

Texts numbered(const std::string &prefix, int first, int last, int digits)
{
    Texts texts;
    for (int n = first; n <= last; ++n) {
        std::string number = std::to_string(n);
        // A number with enough digits stays whole: with digits 2, 7 becomes 07 and 112 stays 112.
        if (static_cast<int>(number.size()) < digits)
            number.insert(0, digits - number.size(), '0');
        texts.push_back(prefix + number);
    }
    return texts;
}

// A negative count gives an empty list; converted to the unsigned size it would be huge.
Texts repeated(const std::string &text, int count) { return Texts(count > 0 ? count : 0, text); }

Texts prefixed(const std::string &prefix, const Texts &texts)
{
    Texts result;
    for (const std::string &text : texts)
        result.push_back(prefix + text);
    return result;
}

Texts operator+(Texts a, const Texts &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

CaptionList operator+(CaptionList a, const CaptionList &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

CaptionList rows(const Texts &texts, int firstRow)
{
    CaptionList list;
    int row = firstRow;
    for (const std::string &text : texts)
        list.push_back({row++, text});
    return list;
}

VariantEntry variant(std::vector<int> codes, std::string title, VariantMode mode, int rowsPerColumn,
                     int gapAfterRow, unsigned page, std::string documentationPath, CaptionList captions)
{
    // Fields not assigned below keep their defaults; the table sources change them afterwards
    // where an entry needs it.
    VariantEntry entry;
    entry.codes = std::move(codes);
    entry.title = std::move(title);
    entry.mode = mode;
    entry.rowsPerColumn = rowsPerColumn;
    entry.gapAfterRow = gapAfterRow;
    entry.page = page;
    entry.documentationPath = std::move(documentationPath);
    entry.captions = std::move(captions);
    return entry;
}

} // namespace catalogue_build
