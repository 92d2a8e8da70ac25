#pragma once

#include <QFrame>

// Page frame; its controls and handlers are filled in by the page's own work.
class TFrameBlinkmuster : public QFrame {
    Q_OBJECT
public:
    explicit TFrameBlinkmuster(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage(int pageWidth);
    void UpdatePage();
};
