#pragma once

#include <QFrame>

// Page frame; its controls and handlers are filled in by the page's own work.
class TFrameZusatz : public QFrame {
    Q_OBJECT
public:
    explicit TFrameZusatz(QWidget *parent = nullptr);

    bool Busy = false;

    void SetupPage();
    void UpdatePage();
};
