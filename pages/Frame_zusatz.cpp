#include "pages/Frame_zusatz.h"

TFrameZusatz::TFrameZusatz(QWidget *parent) : QFrame(parent) { setupUi(this); }

void TFrameZusatz::SetupPage()
{
    // The mode group keeps this place from the first showing on, so the page
    // is 5 pixels wider from its second showing.
    group_mode->move(10, group_mode->y());
}

void TFrameZusatz::UpdatePage()
{
    // The fill runs in between; its own changes must not reach the handlers.
    Busy = true;
    Busy = false;
}
