#include "app/Reader.h"

// TODO: being written.
void TFormMain::SizeWindow(int, int, int, int) {}
void TFormMain::ResetLayout() {}
void TFormMain::ShowTitle(const std::string &) {}
