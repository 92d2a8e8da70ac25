#include "pages/Frame_morv_adr.h"

TFrameMorvAdr::TFrameMorvAdr(QWidget *parent) : QFrame(parent) { setupUi(this); }

void TFrameMorvAdr::SetupPage() {}
