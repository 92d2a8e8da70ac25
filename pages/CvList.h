#pragma once

#include <span>

// One configuration variable of a decoder: its caption on the CV page and
// the EEPROM byte that holds it.
struct CvEntry {
    const char *caption; // UTF-8
    int eeAddress;       // 0..255
};

// The CVs the page lists for a firmware variant, in row order; empty for a
// variant without CV list.
std::span<const CvEntry> cvListFor(int variantId);
