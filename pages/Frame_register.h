#pragma once

#include "ui_Frame_register.h"

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;

// The CV list page: one labelled number field per configuration variable,
// each bound to one EEPROM byte. A change is written into the image at once.
class TFrameRegister : public QFrame, public Ui::TFrameRegister
{
    Q_OBJECT
public:
    static constexpr int CvRowMax = 64;

    explicit TFrameRegister(QWidget *parent = nullptr);

    std::array<QLabel *, CvRowMax> CvLabel{};
    std::array<QLineEdit *, CvRowMax> CvEdit{};
    std::array<int, CvRowMax> CvEeAddress{};
    int CvRowCount = 0;
    bool Busy = false;

    void SetupPage();
    void UpdatePage();
    void CvEditChange(QObject *Sender);
};
