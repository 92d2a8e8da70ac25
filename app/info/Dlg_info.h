#pragma once

#include "app/info/MemoLines.h"
#include "platform/FileDialog.h"
#include "ui_Dlg_info.h"

#include <QDialog>

#include <array>
#include <string>

// The info and compare dialog: the raw content of the loaded image (ID,
// configuration, EEPROM and program-memory dumps), and its comparison with
// a second HEX file. It reads the image through FormMain and changes nothing.
class TfrmInfo : public QDialog, public Ui::TfrmInfo {
    Q_OBJECT
public:
    static constexpr int CompareLineMax = 1024;

    // Fills the dialog from the image as it stands now.
    explicit TfrmInfo(QWidget *owner = nullptr);

    // The second file's lines, upper-cased, for one comparison.
    std::array<std::string, CompareLineMax> CompareLines;
    int EeDiffCount = 0;
    int RomDiffCount = 0;
    int IdDiffCount = 0;
    int ConfigDiffCount = 0;

    platform::FileDialog OpenDialog1{platform::FileDialog::Kind::Open};

    void btn_compareClick();
    // Compares one record of the second file with the image and lists its
    // differences; false stops the comparison (a box was shown).
    bool CompareHexLine(const std::string &line);
    void btn_closeClick();

    // The lines of the two memos as shown, once they are filled to their end.
    QStringList eepromLines() const { return eepromMemo->lines(); }
    QStringList romLines() const { return romMemo->lines(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A fill and a comparison publish their memos once their lists end,
    // wherever they end, also early; not from a destructor, so that an error
    // while the memos take their text reaches the handler's guard. After an
    // exception the lists show from the event loop.
    void fill();
    void fillMemos();
    void compare();
    // The memos of the shown dialog show the first block of what was listed
    // at once; the rest follows from the event loop.
    void publishMemos();

    // Belong to their memos.
    MemoLines *eepromMemo = nullptr;
    MemoLines *romMemo = nullptr;
};

// Made at start and never shown.
extern TfrmInfo *frmInfo;
