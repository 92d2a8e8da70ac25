#pragma once

#include <QFrame>

// Page frame; its controls and handlers are filled in by the page's own work.
class TFrameBlinkmuster_led : public QFrame {
    Q_OBJECT
public:
    explicit TFrameBlinkmuster_led(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage(int pageWidth);
    void UpdatePage();
};
