#pragma once

#include "ui_Frame_blinkmuster.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace platform
{
class Canvas;
}

// The blink-pattern page for 4 outputs. It edits a working copy of the
// low bytes of program words 0x300..0x3FF; an enabled "Übernehmen" button
// marks changes not yet written into the image.
class TFrameBlinkmuster : public QFrame, public Ui::TFrameBlinkmuster
{
    Q_OBJECT
public:
    explicit TFrameBlinkmuster(QWidget *parent = nullptr);

    bool MouseDrawing = false;
    float ScaleY = 0.0f;
    float StepWidth = 0.0f;
    int ImageHeight = 0;
    std::array<int, 256> BlinkTable{};
    bool Busy = false;

    void SetupPage(int frameWidth);
    void UpdatePage();
    void ReloadPage();
    void ShowAddressParams();
    void DrawPatterns();
    void ReadBlinkTable();
    void WriteBlinkTable();

    void blinkmuster_edt_AnzahlChange();
    void blinkmuster_edt_stretchChange();
    void blinkmuster_rad_axClick();
    void blinkmuster_cbx_loopClick();
    void blinkmuster_cbx_out1Click() { OutputClick(1); }
    void blinkmuster_cbx_out2Click() { OutputClick(2); }
    void blinkmuster_cbx_out3Click() { OutputClick(3); }
    void blinkmuster_cbx_out4Click() { OutputClick(4); }
    void blinkmuster_btn_copy1Click() { CopyFrom(1); }
    void blinkmuster_btn_copy2Click() { CopyFrom(2); }
    void blinkmuster_btn_copy3Click() { CopyFrom(3); }
    void blinkmuster_btn_copy4Click() { CopyFrom(4); }
    void blinkmuster_btn_uebernehmenClick();
    void blinkmuster_btn_verwerfenClick();
    // Shared by the four images; Sender tells them apart. X, Y relative to
    // the image the button went down on.
    void Image_BlinkxMouseDown(QObject *Sender, int X, int Y);
    void Image_BlinkxMouseMove(QObject *Sender, int X, int Y);
    void Image_BlinkxMouseUp(QObject *Sender, int X, int Y);

    // Block base of the selected address: 0, 64, 128 or 192.
    int SelectedBlock() const;

private:
    std::array<platform::Canvas *, 4> images() const;
    std::array<QCheckBox *, 4> outputBoxes() const;
    std::array<QPushButton *, 4> copyButtons() const;

    void OutputClick(int output);
    void CopyFrom(int address);
};
