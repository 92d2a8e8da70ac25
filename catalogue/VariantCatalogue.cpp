/*
 * Joins the two half tables into one on first use, accessory decoders first, and finds an entry by
 * comparing the id with the codes of one entry after another.
 */
#include "catalogue/VariantCatalogue.h"

const std::vector<VariantEntry> &variantCatalogue()
{
    static const std::vector<VariantEntry> all = [] {
        std::vector<VariantEntry> entries = catalogue_detail::accessoryDecoderEntries();
        const std::vector<VariantEntry> &second = catalogue_detail::ledServoBlinkEntries();
        entries.insert(entries.end(), second.begin(), second.end());
        return entries;
    }();
    return all;
}

// The pointer leads into the static table, so it stays valid while the program runs and must not
// be deleted.
const VariantEntry *findVariant(int variantId)
{
    for (const VariantEntry &entry : variantCatalogue())
        for (int code : entry.codes)
            if (code == variantId)
                return &entry;
    return nullptr;
}
