#include "app/Reader.h"

// TODO: being written.
bool TFormMain::ParseHexLine(const std::string &) { return true; }
int TFormMain::BuildHexLines() { return 0; }
std::string TFormMain::HexChecksum(const std::string &) { return "error"; }
