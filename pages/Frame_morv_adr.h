#pragma once

#include "ui_Frame_morv_adr.h"

#include <QFrame>

#include <array>

class CurveRecord;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The servo address page, shown with the servo curve page over the lower
// part of the address rows. Its address and flag controls edit the curve
// page's working copy directly; its own data are the pulse values of the
// four servos. Nothing here writes the image: the curve page's apply
// button does, and every edit here enables it.
class TFrameMorvAdr : public QFrame, public Ui::TFrameMorvAdr
{
    Q_OBJECT
public:
    static constexpr int AddressCount = 8;
    static constexpr int ServoCount = 4;

    explicit TFrameMorvAdr(QWidget *parent = nullptr);

    // Element k - 1 belongs to servo k; in units of 0.008 ms. Read from the
    // EEPROM only by SetupPage, written into it by the curve page's apply.
    std::array<int, ServoCount> PulseOffset{};
    std::array<int, ServoCount> PulseFactor{};
    bool Busy = false;

    void SetupPage();
    void UpdatePage();
    void ShowServoFlags();
    void ShowAddressTable();
    void ShowPulseTimes();
    void UpdateCurveVisibility();

    void cbx_v_off_xClick();
    void cbx_imp_off_xClick();
    void cbx_no_ir_xClick();
    void cbx_no_rep_xClick();
    void cbx_ax_servoChange(QObject *Sender);
    void cbx_ax_actionChange(QObject *Sender);
    void cbx_ax_curveChange(QObject *Sender);
    void cbx_ax_relaisChange(QObject *Sender);
    void btn_offset_Click(QObject *Sender);
    void btn_faktor_Click(QObject *Sender);
    void servo_edt_x_xChange(QObject *Sender);

    // The controls by address (index k - 1) and by servo (index k - 1).
    std::array<QLabel *, AddressCount> AddressLabel{};
    std::array<QComboBox *, AddressCount> ServoCombo{};
    std::array<QComboBox *, AddressCount> ActionCombo{};
    std::array<QComboBox *, AddressCount> CurveCombo{};
    std::array<QComboBox *, AddressCount> RelaisCombo{};
    std::array<QGroupBox *, ServoCount> ServoGroup{};
    std::array<QCheckBox *, ServoCount> VoltageOffBox{};
    std::array<QCheckBox *, ServoCount> PulsesOffBox{};
    std::array<QCheckBox *, ServoCount> NoInterruptionBox{};
    std::array<QCheckBox *, ServoCount> NoRepetitionBox{};
    std::array<QLineEdit *, ServoCount> OffsetEdit{};
    std::array<QLineEdit *, ServoCount> MaxEdit{};
    // Per servo the four step buttons "<<", "<", ">", ">>".
    std::array<std::array<QPushButton *, 4>, ServoCount> OffsetButton{};
    std::array<std::array<QPushButton *, 4>, ServoCount> FactorButton{};

private:
    void collectControls();
    void connectHandlers();
    // A flag bit of all four servos from their boxes of one family.
    void storeFlag(int bit, const std::array<QCheckBox *, ServoCount> &boxes);
    // The address k (1..8) a combo of one family belongs to; 0 for none.
    template <class Widget>
    static int addressOf(const std::array<Widget *, AddressCount> &family, QObject *Sender);
    void markChanged();
};
