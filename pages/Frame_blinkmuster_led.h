#pragma once

#include "ui_Frame_blinkmuster_led.h"

#include <QFrame>

// The blink-pattern page for 10 outputs. It edits a working copy; an enabled
// "Übernehmen" button marks changes not yet written into the image.
class TFrameBlinkmuster_led : public QFrame, public Ui::TFrameBlinkmuster_led
{
    Q_OBJECT
public:
    explicit TFrameBlinkmuster_led(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage(int pageWidth);
    void UpdatePage();
};
