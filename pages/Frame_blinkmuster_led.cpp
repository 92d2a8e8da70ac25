#include "pages/Frame_blinkmuster_led.h"

TFrameBlinkmuster_led::TFrameBlinkmuster_led(QWidget *parent) : QFrame(parent) {}

void TFrameBlinkmuster_led::SetupPage(int) {}

void TFrameBlinkmuster_led::UpdatePage() {}
