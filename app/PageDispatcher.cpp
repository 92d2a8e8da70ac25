// Shows, places and fills the parameter page of the recognised variant.

#include "app/Reader.h"

#include <QPushButton>

namespace
{

// The blink pages are sized by their apply button, which sits in the
// page's bottom right corner.
template <class Page> void showBlinkPage(TFormMain &window, Page *page, const QPushButton *apply)
{
    page->Busy = true;
    page->show();
    const int width = apply->x() + apply->width() + 15;
    const int height = apply->y() + apply->height() + 15;
    page->setGeometry(410, window.GroupBoxMain->y() + 5, width, height);
    window.SizeWindow(5, 410, width, height);
    page->SetupPage(width);
    page->UpdatePage();
}

} // namespace

void TFormMain::ShowPage(unsigned int PageNumber)
{
    // The CV list is hidden by the load, which always runs before.
    FrameZusatz1->hide();
    FrameBlinkmuster1->hide();
    FrameBlinkmuster_led1->hide();
    FrameMorv1->hide();
    FrameMorvAdr1->hide();

    // Busy is set before a page is placed, so no handler acts on the
    // changes made while placing; the filling calls clear it.
    switch (PageNumber) {
    case 1: {
        FrameZusatz1->Busy = true;
        FrameZusatz1->show();
        const QWidget *group = FrameZusatz1->group_mode;
        const int width = group->x() + group->width() + 10;
        FrameZusatz1->setGeometry(410, GroupBoxMain->y() + 5, width, 485);
        SizeWindow(5, 410, width, 485);
        FrameZusatz1->SetupPage();
        FrameZusatz1->UpdatePage();
        break;
    }
    case 2:
        showBlinkPage(*this, FrameBlinkmuster1, FrameBlinkmuster1->blinkmuster_btn_uebernehmen);
        break;
    case 3:
        showBlinkPage(*this, FrameBlinkmuster_led1, FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen);
        break;
    case 4: {
        FrameMorv1->Busy = true;
        FrameMorv1->show();
        FrameMorv1->move(410, GroupBoxMain->y() + 5);
        // The address page covers the lower part of the address rows' box.
        FrameMorvAdr1->show();
        FrameMorvAdr1->setGeometry(GroupBoxMain->x() + 1, 120, GroupBoxMain->width() - 2, 530);
        const QPushButton *apply = FrameMorv1->servo_btn_uebernehmen;
        const int width = apply->x() + apply->width() + 15;
        const int height = apply->y() + apply->height() + 15;
        FrameMorv1->resize(width, height);
        // Logo box at 410 and button box at 650, below the servo page.
        SizeWindow(410, 650, width - 240, height);
        FrameMorv1->SetupPage();
        FrameMorvAdr1->SetupPage();
        break;
    }
    case 6:
        SizeWindow(5, 410, 535, 555);
        FrameRegister1->Busy = true;
        FrameRegister1->show();
        // Over the whole address area: the CV variant uses no address rows.
        FrameRegister1->setGeometry(5, GroupBoxMain->y() + 3, 940, 555);
        FrameRegister1->SetupPage();
        FrameRegister1->UpdatePage();
        break;
    default:
        break;
    }
}
