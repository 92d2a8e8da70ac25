#pragma once

#include "ui_Frame_morv.h"

#include <QFrame>

// The servo curve page. It edits a working copy; an enabled "übernehmen"
// button marks changes not yet written into the image (also those made on
// the servo address page beside it).
class TFrameMorv : public QFrame, public Ui::TFrameMorv
{
    Q_OBJECT
public:
    explicit TFrameMorv(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage();
};
