#pragma once

#include <QDialog>

// The info and compare dialog. TODO: being written.
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);
};

// Made at start and never shown.
extern TfrmInfo *frmInfo;
