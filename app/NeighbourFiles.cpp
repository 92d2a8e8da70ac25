#include "app/Reader.h"

// TODO: being written.
void TFormMain::FindNeighbourFiles(const std::string &) {}
void TFormMain::btn_prevClick() {}
void TFormMain::btn_nextClick() {}
