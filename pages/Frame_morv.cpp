#include "pages/Frame_morv.h"

TFrameMorv::TFrameMorv(QWidget *parent) : QFrame(parent) { setupUi(this); }

void TFrameMorv::SetupPage()
{
    Busy = true;
    // A page that is shown afresh starts without unapplied changes.
    servo_btn_uebernehmen->setEnabled(false);
    Busy = false;
}
