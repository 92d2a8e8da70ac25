#pragma once

#include <string>
#include <vector>

class TFormMain;

// Reads lines into the image as the load does: the blank fill first, then
// every non-empty line upper-cased through the reader, stopping at the
// first refused one. True when every line was accepted.
bool parseLines(TFormMain &window, const std::vector<std::string> &lines);

// Runs the writer; its lines (empty when it failed).
std::vector<std::string> buildLines(TFormMain &window);

// An independent look at one written line: a ":" record whose bytes,
// checksum included, sum to 0 modulo 256.
bool recordSound(const std::string &line);
