#include "pages/Frame_register.h"

TFrameRegister::TFrameRegister(QWidget *parent) : QFrame(parent) {}

void TFrameRegister::SetupPage() {}

void TFrameRegister::UpdatePage() {}
