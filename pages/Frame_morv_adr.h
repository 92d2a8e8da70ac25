#pragma once

#include "ui_Frame_morv_adr.h"

#include <QFrame>

// The servo address page, shown with the servo curve page over the lower
// part of the address rows. Its edits go into the servo page's working copy.
class TFrameMorvAdr : public QFrame, public Ui::TFrameMorvAdr
{
    Q_OBJECT
public:
    explicit TFrameMorvAdr(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage();
};
