#include "app/Reader.h"

// TODO: being written.
void TFormMain::btn_saveClick() {}
