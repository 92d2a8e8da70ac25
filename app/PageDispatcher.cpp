#include "app/Reader.h"

// TODO: being written.
void TFormMain::ShowPage(unsigned int) {}
