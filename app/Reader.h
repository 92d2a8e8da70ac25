#pragma once

#include "platform/FileDialog.h"
#include "ui_Reader.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The main window: it holds the whole state of the program for the whole
// run, the image, the code tables, the 48 address rows, the bookkeeping of
// the loaded file, the recognised variant and the six page frames. Pages
// and the info dialog reach it through the global FormMain.
//
// The class is split across source files by concern: Reader.cpp (state and
// construction), ImageStore.cpp, HexRecords.cpp, AddressRows.cpp,
// WindowLayout.cpp, FocusChain.cpp, LoadHexFile.cpp, SaveHexFile.cpp,
// PageDispatcher.cpp, Settings.cpp, WebLinks.cpp, NeighbourFiles.cpp,
// InfoButton.cpp and ApplyVariant.cpp.
class TFormMain : public QWidget, public Ui::TFormMain {
    Q_OBJECT
public:
    static constexpr int RowCount = 48;
    static constexpr int RomSize = 16384;
    static constexpr int EeSize = 256;
    static constexpr int HexLineMax = 1024;

    // firstArgument: the program's first command-line argument, a HEX file
    // to load before the window is shown (empty: none).
    explicit TFormMain(QWidget *parent = nullptr, const QString &firstArgument = QString());
    ~TFormMain() override;

    // --- state, in the order the program has always declared it ---
    int HexLineCount = 0;
    std::array<int, RowCount> RowAddress{};
    std::array<int, RowCount> RowFunction{};
    std::array<std::string, RowCount> RowCode;
    std::array<std::string, RowCount> RowFunctionCode;
    std::array<bool, RowCount> RowGreen{};
    bool MotorolaFormat = false;
    bool DccFormat = false;
    bool RgMode = false;
    bool FunctionDecoderMode = false;
    int MaxAddress = 0;
    int MaxFunction = 0;
    bool IdFound = false;
    bool ConfigFound = false;
    // The file had no configuration record and its default was not taken:
    // the save writes none rather than a word nobody chose.
    bool ConfigOmitted = false;
    std::string NextFileName;
    std::string PrevFileName;
    std::string VariantTitle;
    std::string VariantUrl;
    std::array<QPushButton *, RowCount> RowRgButton{};
    std::array<QLabel *, RowCount> RowLabel{};
    std::array<QLineEdit *, RowCount> RowAddressEdit{};
    std::array<QLineEdit *, RowCount> RowFunctionEdit{};
    std::array<std::string, RomSize> Hex_ROM;
    std::array<std::string, HexLineMax> HexString;
    std::string IdText;
    std::string ConfigText;
    std::string DefaultConfigText;
    float FirmwareVersion = 0.0f;
    std::string LastFileName;
    int VariantId = 0;
    int RomMaxIndex = 0;
    int EeMaxIndex = 0;
    int RasterX = 0;
    int RasterY = 0;
    std::array<std::string, 350> MotorolaTurnoutCode;
    std::array<std::string, 350> MotorolaAddressCode;
    std::array<std::string, 2100> DccTurnoutCode;
    std::array<std::string, 256> HexByteText;
    std::array<std::string, EeSize> Hex_EE;

    // The documentation base address (a setting): the home page, and the
    // start of every documentation page.
    std::string DocumentationBase;

    platform::FileDialog OpenDialog1{platform::FileDialog::Kind::Open};
    platform::FileDialog SaveDialog1{platform::FileDialog::Kind::Save};

    // --- image store (ImageStore.cpp) ---
    void set_HexString(int index, const std::string &text);
    std::string get_HexString(int index);
    void set_Hex_ROM(int index, const std::string &text);
    std::string get_Hex_ROM(int index);
    std::string get_Hex_EE(int index);

    // --- Intel HEX records (HexRecords.cpp) ---
    bool ParseHexLine(const std::string &line);
    int BuildHexLines();
    std::string HexChecksum(const std::string &body);

    // --- loading (LoadHexFile.cpp) ---
    void btn_loadClick();
    void LoadHexFile(const std::string &name);

    // --- address rows (AddressRows.cpp) ---
    static int RowSlot(int row);
    void DecodeRows();
    bool CheckRows();
    void EncodeRows();
    void btn_RGClick(QObject *Sender);
    void ColorRows();
    void SetMotorolaLimits();
    void SetDccLimits();
    void ArrangeRows(int rowsPerColumn, int gapAfterRow);

    // --- saving (SaveHexFile.cpp) ---
    void btn_saveClick();

    // --- neighbour files (NeighbourFiles.cpp) ---
    void FindNeighbourFiles(const std::string &name);
    void btn_prevClick();
    void btn_nextClick();

    // --- window layout (WindowLayout.cpp) ---
    void SizeWindow(int logoLeft, int pageLeft, int pageWidth, int pageHeight);
    void ResetLayout();
    void ShowTitle(const std::string &title);

    // --- page dispatcher (PageDispatcher.cpp) ---
    void ShowPage(unsigned int PageNumber);

    // --- settings (Settings.cpp) ---
    // The settings file: the executable's path with the extension "ini".
    // Tests point it into a folder of their own.
    static QString SettingsFileName();
    static void OverrideSettingsFileName(const QString &fileName);
    void ReadSettings();
    void WriteSettings();
    void btn_closeClick();

    // --- web links (WebLinks.cpp) ---
    void btn_gowebClick();
    void gointoweb();

    // --- info dialog (InfoButton.cpp) ---
    void btn_infoClick();

    // --- recognition (ApplyVariant.cpp) ---
    void DetectVariantId();
    void DetectAddressFormat();
    void ApplyVariant();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeAddressRows();
    void chainFocus();
    // One row's values from its EEPROM slot; its edits from its values.
    void decodeRow(int i);
    void showRowValues(int i);
    void connectHandlers();
};

// The one main window; set before its form and frames are built, since a
// frame reads the image from its own constructor.
extern TFormMain *FormMain;
