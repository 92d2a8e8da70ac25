#pragma once

#include "ui_Frame_zusatz.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace extras
{
struct ExtrasEntry;
struct ParamRowDef;
} // namespace extras

// The extras page: the option bytes of the EEPROM (modes, times, options,
// speeds, brightness levels) of the recognised variant. Every change is
// written into the image at once; there is nothing to apply.
class TFrameZusatz : public QFrame, public Ui::TFrameZusatz
{
    Q_OBJECT
public:
    static constexpr int ParamRowMax = 4;

    explicit TFrameZusatz(QWidget *parent = nullptr);

    // The parameter rows, made once: a name, a number field and its value
    // in seconds, each bound to one EEPROM byte with its accepted range.
    std::array<QLabel *, ParamRowMax> ParamLabel{};
    std::array<QLineEdit *, ParamRowMax> ParamEdit{};
    std::array<QLabel *, ParamRowMax> ParamSecondsLabel{};
    std::array<int, ParamRowMax> ParamAddress{};
    std::array<int, ParamRowMax> ParamMin{};
    std::array<int, ParamRowMax> ParamMax{};
    std::array<float, ParamRowMax> ParamSecondsPerUnit{};
    int ParamRowCount = 0;
    bool Busy = false;

    void SetupPage();
    void UpdatePage();

    void rad_modexClick(QObject *Sender);
    void cbx_zusatz_x_Click(QObject *Sender);
    void cbx_weiche_abClick(QObject *Sender);
    void TrackBar_01Change(QObject *Sender);
    void TrackBar_neon_1Change(QObject *Sender);
    void TrackBar_neon_2Change(QObject *Sender);
    void ParamEditChange(QObject *Sender);

    // cbx_zusatz_1 .. cbx_zusatz_8 and rad_mode1 .. rad_mode6 by number.
    QCheckBox *optionBox(int box) const;
    QRadioButton *modeRadio(int mode) const;

private:
    void connectHandlers();
    void showVariantSettings(int &row, int &rowTop);
    void defineRow(int &row, const extras::ParamRowDef &def);
    void showModeGroup(const extras::ExtrasEntry &entry);
    void showTurnoutBox();
    void showSwitchOffBoxes();
    void showFadingBar();
    void showRunningSpeedBar();
    void showOutputBoxes(bool sevenBoxes);
    void showNeonBars();
    void placeTrackBar01();
    void fillRowValues();
    void layoutRows(int top);
    void layoutModeGroup();

    void uncheckModeRadios();

    int eeValue(int index) const;
    void setEe(int index, int value);
};
