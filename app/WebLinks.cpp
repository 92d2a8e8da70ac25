#include "app/Reader.h"

// TODO: being written.
void TFormMain::btn_gowebClick() {}
void TFormMain::gointoweb() {}
