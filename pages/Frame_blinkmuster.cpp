#include "pages/Frame_blinkmuster.h"

TFrameBlinkmuster::TFrameBlinkmuster(QWidget *parent) : QFrame(parent) { setupUi(this); }

void TFrameBlinkmuster::SetupPage(int)
{
    Busy = true;
    // A page that is shown afresh starts without unapplied changes.
    blinkmuster_btn_uebernehmen->setEnabled(false);
    Busy = false;
}

// Runs with Busy false: the edits it fills run their handlers.
void TFrameBlinkmuster::UpdatePage() {}
