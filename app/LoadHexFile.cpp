#include "app/Reader.h"

// TODO: being written.
void TFormMain::btn_loadClick() {}
void TFormMain::LoadHexFile(const std::string &) {}
