#include "pages/Frame_morv_adr.h"

TFrameMorvAdr::TFrameMorvAdr(QWidget *parent) : QFrame(parent) {}

void TFrameMorvAdr::SetupPage() {}

