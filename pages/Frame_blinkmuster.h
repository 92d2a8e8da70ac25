#pragma once

#include "ui_Frame_blinkmuster.h"

#include <QFrame>

// The blink-pattern page for 4 outputs. It edits a working copy; an enabled
// "Übernehmen" button marks changes not yet written into the image.
class TFrameBlinkmuster : public QFrame, public Ui::TFrameBlinkmuster
{
    Q_OBJECT
public:
    explicit TFrameBlinkmuster(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage(int pageWidth);
    void UpdatePage();
};
