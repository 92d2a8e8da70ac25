#pragma once

#include "catalogue/VariantEntry.h"

#include <vector>

// The catalogue of firmware variants: one constant table, read by one lookup.

// Every entry, in catalogue order (the order carries no meaning: each code
// occurs in one entry only).
const std::vector<VariantEntry> &variantCatalogue();

// The entry whose codes contain variantId, or nullptr when none does.
const VariantEntry *findVariant(int variantId);

// The two halves of the table, each kept in its own source file.
namespace catalogue_detail
{
// Turntables, turnout, signal, function and relay decoders.
const std::vector<VariantEntry> &accessoryDecoderEntries();
// LED, servo and blink-pattern decoders.
const std::vector<VariantEntry> &ledServoBlinkEntries();
} // namespace catalogue_detail
