#include "pages/Frame_zusatz.h"

TFrameZusatz::TFrameZusatz(QWidget *parent) : QFrame(parent) {}

void TFrameZusatz::SetupPage() {}

void TFrameZusatz::UpdatePage() {}
