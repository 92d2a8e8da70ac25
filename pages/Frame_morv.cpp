#include "pages/Frame_morv.h"

TFrameMorv::TFrameMorv(QWidget *parent) : QFrame(parent) {}

void TFrameMorv::SetupPage() {}

