#pragma once

#include "ui_Frame_zusatz.h"

#include <QFrame>

// The extras page: option bytes of the EEPROM, each change written at once.
class TFrameZusatz : public QFrame, public Ui::TFrameZusatz
{
    Q_OBJECT
public:
    explicit TFrameZusatz(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage();
    void UpdatePage();
};
