#pragma once

#include "pages/LedBlinkTable.h"
#include "ui_Frame_blinkmuster_led.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QObject;
class QPushButton;
class QRadioButton;

namespace platform {
class Canvas;
}

// The blink-pattern page for 10 outputs. It edits a working copy of the
// patterns of four addresses; an enabled "Übernehmen" button marks changes
// not yet written into the image.
class TFrameBlinkmuster_led : public QFrame, public Ui::TFrameBlinkmuster_led
{
    Q_OBJECT
public:
    explicit TFrameBlinkmuster_led(QWidget *parent = nullptr);

    bool MouseDrawing = false;
    float ScaleY = 0.0f;
    float StepWidth = 0.0f;
    int ImageHeight = 0;
    ledblink::Table BlinkTable{};
    bool Busy = false;

    void SetupPage(int frameWidth);
    void UpdatePage();
    void ReloadPage();
    void ShowAddressParams();
    void DrawPatterns();
    void ReadBlinkTable();
    void WriteBlinkTable();

    // Event handlers; those shared by several controls take the sender.
    void led_blinkmuster_edt_AnzahlChange();
    void led_blinkmuster_edt_stretchChange();
    void led_blinkmuster_rad_axClick();
    void led_blinkmuster_cbx_loopClick();
    void led_blinkmuster_cbx_outsClick(QObject *Sender);
    void led_blinkmuster_btn_copy1Click() { copyFrom(1); }
    void led_blinkmuster_btn_copy2Click() { copyFrom(2); }
    void led_blinkmuster_btn_copy3Click() { copyFrom(3); }
    void led_blinkmuster_btn_copy4Click() { copyFrom(4); }
    void led_blinkmuster_btn_uebernehmenClick();
    void led_blinkmuster_btn_verwerfenClick();
    void Image_led_BlinkxMouseDown(QObject *Sender, int X, int Y);
    void Image_led_BlinkxMouseMove(QObject *Sender, int X, int Y);
    void Image_led_BlinkxMouseUp(QObject *Sender, int X, int Y);

    // The ten output images and their in-use boxes, output k at k - 1.
    const std::array<platform::Canvas *, ledblink::OutputCount> &images() const { return Images; }
    const std::array<QCheckBox *, ledblink::OutputCount> &outputBoxes() const { return OutputBoxes; }

private:
    // Block base of the checked address radio, the first one tested first.
    int selectedBase() const;
    ledblink::StretchCoding stretchCoding() const;
    void copyFrom(int address);
    void connectHandlers();

    std::array<QRadioButton *, ledblink::AddressCount> AddressRadios{};
    std::array<QPushButton *, ledblink::AddressCount> CopyButtons{};
    std::array<platform::Canvas *, ledblink::OutputCount> Images{};
    std::array<QCheckBox *, ledblink::OutputCount> OutputBoxes{};
};
