#include "pages/Frame_blinkmuster_led.h"

TFrameBlinkmuster_led::TFrameBlinkmuster_led(QWidget *parent) : QFrame(parent) { setupUi(this); }

void TFrameBlinkmuster_led::SetupPage(int)
{
    Busy = true;
    // A page that is shown afresh starts without unapplied changes.
    led_blinkmuster_btn_uebernehmen->setEnabled(false);
    Busy = false;
}

// Runs with Busy false: the edits it fills run their handlers.
void TFrameBlinkmuster_led::UpdatePage() {}
