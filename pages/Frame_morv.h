#pragma once

#include "pages/ServoTable.h"
#include "ui_Frame_morv.h"

#include <QFrame>

class QButtonGroup;
class QComboBox;

// The servo curve page. It edits a working copy of the four servo curves;
// an enabled "übernehmen" button marks changes not yet written into the
// image (also those made on the servo address page beside it). The SW1
// function (EEPROM 0x00) and the X7 threshold (EEPROM 0x30) go into the
// image at once.
class TFrameMorv : public QFrame, public Ui::TFrameMorv
{
    Q_OBJECT
public:
    explicit TFrameMorv(QWidget *parent = nullptr);

    bool Busy = false;
    bool MouseDrawing = false;
    float CurveScale = 0;
    float PointStep = 0;
    float RelayScale = 0;
    int CurveHeight = 0;
    int RelayHeight = 0;
    ::ServoTable ServoTable;
    int X7Threshold = 0;

    void SetupPage();
    void ReloadPage();
    void ReadServoTable();
    void WriteServoTable();
    void DrawCurve();
    void DrawRelayLane();
    void ShowCurveParams();

    // The selected curve 1..4 and its record.
    int selectedCurve() const;
    CurveRecord selectedRecord();
    // The index of a combo's selected item as the user sees it: typed text
    // that matches no item selects none (-1).
    static int itemIndex(const QComboBox *combo);

    // Handlers.
    void servo_ImagexMouseDown();
    void servo_ImagexMouseUp();
    void servo_Image1MouseMove(int X, int Y);
    void servo_Image2MouseMove(int X, int Y);
    void edt_AnzahlChange();
    void edt_stretchChange();
    void servo_rad_axClick();
    void servo_rad_Click();
    void servo_cbx_sxxChange(QComboBox *Sender);
    void edt_morvex_schwelleChange();
    void cbx_raster_xChange();
    void servo_btn_uebernehmenClick();
    void servo_btn_verwerfenClick();

    // Curve tools.
    void btn_MirrorVertikalClick();
    void btn_MirrorHorizontalClick();
    void btn_LinClick();
    void btn_LogClick();
    void btn_SinClick();
    void btn_sin2Click();
    void btn_scaleClick();
    void btn_shiftClick();
    void btn_copy1Click() { btn_copyClick(1); }
    void btn_copy2Click() { btn_copyClick(2); }
    void btn_copy3Click() { btn_copyClick(3); }
    void btn_copy4Click() { btn_copyClick(4); }
    void btn_copyClick(int source);

    // Curve and setup files.
    void servo_load_1Click();
    void servo_save_1Click();
    void servo_load_allClick();
    void servo_save_allClick();

private:
    // The four curve radios: exactly one is checked at any time.
    QButtonGroup *CurveRadios = nullptr;

    void connectHandlers();
    // Redraw and mark the working copy changed, as every shape tool ends.
    void finishTool();
    int switchRecordOf(const QComboBox *combo) const;
};
