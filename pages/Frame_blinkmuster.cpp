#include "pages/Frame_blinkmuster.h"

TFrameBlinkmuster::TFrameBlinkmuster(QWidget *parent) : QFrame(parent) {}

void TFrameBlinkmuster::SetupPage(int) {}

void TFrameBlinkmuster::UpdatePage() {}
