#pragma once

#include <QFrame>

// Page frame; its controls and handlers are filled in by the page's own work.
class TFrameMorvAdr : public QFrame {
    Q_OBJECT
public:
    explicit TFrameMorvAdr(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage();

};
