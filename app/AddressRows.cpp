// The 48 address rows: decoding them from the EEPROM at a load, checking
// and encoding the user's entries at a save, the red/green state and the
// placement of the rows.

#include "app/Reader.h"

#include "core/AddressCodeTables.h"
#include "core/RowCodes.h"
#include "platform/Dialogs.h"
#include "platform/NumberConversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace
{

// A table entry, or the empty text for an index outside the table.
template <std::size_t N> const std::string &entry(const std::array<std::string, N> &table, int index)
{
    // It has to be static because the function returns a reference: a local string would be gone
    // before the caller compares it.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(N) ? table[index] : none;
}

// A Motorola function decoder at address 0 reacts to nothing: it keeps the
// blank code, which matches no table entry and so decodes as 0 again.
const char *const kMotorolaBlankAddress = "FFFF";

// Only the Base role changes; the edit's other colours are carried over in the copied palette.
void setBase(QLineEdit *edit, const QColor &colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}

// A row is used when its caption is not empty (a blank counts).
bool rowUsed(const TFormMain &window, int row) { return !window.RowLabel[row]->text().isEmpty(); }

// Rows 31 to 47 reuse the EEPROM slots of rows 16 to 30. Of two used rows on
// one slot only the lower is written; the higher shows the same bytes and
// cannot be edited, so no save stores one row's address over another's.
bool rowSharesSlot(const TFormMain &window, int row)
{
    // An unused row never counts as sharing, and neither does the lowest used row of a slot. Which
    // row owns a slot therefore depends on the captions, so the answer holds only once
    // ApplyVariant has set them.
    if (!rowUsed(window, row))
        return false;
    for (int lower = 0; lower < row; ++lower)
        if (rowUsed(window, lower) && TFormMain::RowSlot(lower) == TFormMain::RowSlot(row))
            return true;
    return false;
}

} // namespace

int TFormMain::RowSlot(int row) { return rowcodes::rowSlot(row); }

void TFormMain::DecodeRows()
{
    ProgressBar1->setMaximum(32);
    for (int i = 0; i < RowCount; ++i) {
        ProgressBar1->setValue(std::clamp(i - 1, 0, 32));
        decodeRow(i);
    }
    ProgressBar1->setValue(0);

    for (int i = 0; i < RowCount; ++i) {
        showRowValues(i);
        const bool editable = !rowSharesSlot(*this, i);
        RowAddressEdit[i]->setEnabled(editable);
        RowFunctionEdit[i]->setEnabled(editable);
        RowRgButton[i]->setEnabled(editable);
    }
    ColorRows();
}

void TFormMain::decodeRow(int i)
{
    const int e = RowSlot(i);
    const std::string &first = Hex_EE[e];
    const std::string &second = Hex_EE[e + 16];
    const std::string &third = Hex_EE[e + 32];
    RowAddress[i] = 0;
    RowFunction[i] = 0;
    RowGreen[i] = false;

    if (RgMode) {
        RowCode[i] = first + second + third;
    } else if (FunctionDecoderMode) {
        if (DccFormat) {
            RowFunctionCode[i] = first;
        } else {
            RowCode[i] = first + second;
            RowFunctionCode[i] = third;
        }
    }

    if (MotorolaFormat && RgMode) {
        for (int a = 0; a <= MaxAddress; ++a) {
            const std::string &code = entry(MotorolaTurnoutCode, a);
            if (code.empty())
                continue;
            if (RowCode[i] == code) {
                RowAddress[i] = a;
                RowGreen[i] = true;
            } else if (RowCode[i] == rowcodes::motorolaRedForm(code)) {
                RowAddress[i] = a;
                RowGreen[i] = false;
            }
        }
    } else if (DccFormat && RgMode) {
        // No text is the code or green form of two entries, so the one entry
        // it could be decides.
        const int a = dccTurnoutIndex(RowCode[i]);
        const std::string &code = entry(DccTurnoutCode, a);
        if (a <= MaxAddress && !code.empty()) {
            if (RowCode[i] == code) {
                RowAddress[i] = a;
            } else if (RowCode[i] == rowcodes::dccGreenForm(code)) {
                RowAddress[i] = a;
                RowGreen[i] = true;
            }
        }
    } else if (MotorolaFormat && FunctionDecoderMode) {
        for (int a = 0; a <= MaxAddress; ++a) {
            const std::string &code = entry(MotorolaAddressCode, a);
            if (!code.empty() && RowCode[i] == code)
                RowAddress[i] = a;
        }
    } else if (DccFormat && FunctionDecoderMode) {
        auto byteValue = [this](const std::string &text) {
            const auto found = std::find(HexByteText.begin(), HexByteText.end(), text);
            return found == HexByteText.end() ? 0 : static_cast<int>(found - HexByteText.begin());
        };
        RowAddress[i] = rowcodes::dccFunctionAddress(byteValue(second), byteValue(third));
    }

    if (MotorolaFormat && FunctionDecoderMode)
        RowFunction[i] = rowcodes::motorolaFunctionNumber(RowFunctionCode[i]);
    else if (DccFormat && FunctionDecoderMode)
        RowFunction[i] = rowcodes::dccFunctionNumber(RowFunctionCode[i]);
}

void TFormMain::showRowValues(int i)
{
    RowAddressEdit[i]->setText(QString::number(RowAddress[i]));
    RowFunctionEdit[i]->setText(QString::number(RowFunction[i]));
}

bool TFormMain::CheckRows()
{
    auto fail = [this](const QString &prefix, int row, const char *suffix, QLineEdit *focus) {
        platform::warning(prefix + "<" + RowLabel[row]->text() + ">" + suffix, platform::MsgButtons::Cancel);
        focus->setFocus();
        return false;
    };
    // A row that shares the slot of a lower used row is never written, so
    // its (uneditable) entry is not held against the limits either.
    auto tested = [this](int row) { return rowUsed(*this, row) && !rowSharesSlot(*this, row); };

    auto addressOk = [&](int i) {
        QLineEdit *edit = RowAddressEdit[i];
        if (!platform::tryStrToInt(edit->text(), RowAddress[i]))
            return fail("Ungültige Eingabe für ", i, " ", edit);
        if (!tested(i))
            return true;
        if (RowAddress[i] < 0)
            return fail("Adresse für ", i, " ist zu klein", edit);
        if (RowAddress[i] > MaxAddress)
            return fail("Adresse für ", i, " ist zu gross", edit);
        return true;
    };
    auto functionOk = [&](int j) {
        QLineEdit *edit = RowFunctionEdit[j];
        if (!platform::tryStrToInt(edit->text(), RowFunction[j]))
            return fail("Ungültige Eingabe Funktion von ", j, " ", edit);
        if (!tested(j))
            return true;
        if (RowFunction[j] < 0)
            return fail("Funktions-Nummer für ", j, " ist zu klein", edit);
        if (RowFunction[j] > MaxFunction)
            return fail("Funktions-Nummer für ", j, " ist zu gross", edit);
        return true;
    };

    if (!addressOk(0))
        return false;
    if (FunctionDecoderMode)
        for (int j = 0; j < RowCount; ++j)
            if (!functionOk(j))
                return false;
    for (int i = 1; i < RowCount; ++i)
        if (!addressOk(i))
            return false;
    return true;
}

void TFormMain::EncodeRows()
{
    for (int i = 0; i < RowCount; ++i) {
        const int address = RowAddress[i];
        if (MotorolaFormat && RgMode) {
            const std::string &code = entry(MotorolaTurnoutCode, address);
            RowCode[i] = RowGreen[i] ? code : rowcodes::motorolaRedForm(code);
        } else if (DccFormat && RgMode) {
            const std::string &code = entry(DccTurnoutCode, address);
            RowCode[i] = RowGreen[i] ? rowcodes::dccGreenForm(code) : code;
        } else if (MotorolaFormat && FunctionDecoderMode) {
            const std::string function = rowcodes::motorolaFunctionByte(RowFunction[i]);
            if (!function.empty())
                RowFunctionCode[i] = function;
            RowCode[i] =
                (address == 0 ? std::string(kMotorolaBlankAddress) : entry(MotorolaAddressCode, address)) +
                RowFunctionCode[i];
        } else if (DccFormat && FunctionDecoderMode) {
            const std::string function = rowcodes::dccFunctionByte(RowFunction[i]);
            if (!function.empty())
                RowFunctionCode[i] = function;
            RowCode[i] = RowFunctionCode[i] + HexByteText[rowcodes::dccFunctionLowByte(address) & 0xFF] +
                         HexByteText[rowcodes::dccFunctionHighByte(address) & 0xFF];
        }
    }

    if (!(MotorolaFormat || DccFormat) || !(RgMode || FunctionDecoderMode))
        return;
    for (int i = 0; i < RowCount; ++i) {
        if (!rowUsed(*this, i) || rowSharesSlot(*this, i))
            continue;
        if (RowCode[i].empty())
            RowCode[i] = "000000";
        // Every image byte stays a two-digit text: a code of another length
        // (none arises from the checked entries) is not written.
        if (RowCode[i].size() != 6)
            continue;
        const int e = RowSlot(i);
        Hex_EE[e] = RowCode[i].substr(0, 2);
        Hex_EE[e + 16] = RowCode[i].substr(2, 2);
        Hex_EE[e + 32] = RowCode[i].substr(4, 2);
    }

    // A row on a shared slot shows what the lower row has just written there.
    for (int i = 0; i < RowCount; ++i) {
        if (!rowSharesSlot(*this, i))
            continue;
        decodeRow(i);
        showRowValues(i);
    }
    ColorRows();
}

// Flips only the row's state; the image changes when EncodeRows next runs.
void TFormMain::btn_RGClick(QObject *Sender)
{
    for (int i = 0; i < RowCount; ++i)
        if (RowRgButton[i] == Sender)
            RowGreen[i] = !RowGreen[i];
    ColorRows();
}

void TFormMain::ColorRows()
{
    for (int i = 0; i < RowCount; ++i) {
        if (RgMode)
            setBase(RowAddressEdit[i], RowGreen[i] ? QColor(0, 255, 0) : QColor(255, 0, 0));
        else
            setBase(RowAddressEdit[i], QColor(255, 255, 255));
    }
}

void TFormMain::SetMotorolaLimits()
{
    // Motorola decoder addresses have codes for 1 to 255 only; accessory
    // addresses go to 320.
    MaxAddress = FunctionDecoderMode ? 255 : 320;
    MaxFunction = 4;
}

// Reads RgMode, so the mode must be set before the call.
void TFormMain::SetDccLimits()
{
    MaxAddress = RgMode ? 2044 : 16128;
    MaxFunction = 12;
}

// Places rows from 1 on; row 0 is not moved. The function edit and the red/green button get the
// same place beside the address, since ApplyVariant shows just one of them.
void TFormMain::ArrangeRows(int rowsPerColumn, int gapAfterRow)
{
    auto place = [this](int row, int labelX, int editX, int y) {
        RowLabel[row]->move(labelX, y + 4);
        RowAddressEdit[row]->move(editX, y);
        const int besideX = editX + RowAddressEdit[row]->width() + 10;
        RowFunctionEdit[row]->move(besideX, y);
        RowRgButton[row]->move(besideX, y + 2);
    };
    // Rows are 25 apart, with 10 more after the gap row: from y 60 the next row is at 85, or at 95
    // after the gap.
    auto nextY = [gapAfterRow](int row, int y) { return y + 25 + (row == gapAfterRow ? 10 : 0); };

    if (rowsPerColumn >= 48) {
        lbl_header->show();
        int widest = 0;
        // Hidden labels count as well, so the edits clear every caption.
        for (int i = 1; i < RowCount; ++i)
            widest = std::max(widest, RowLabel[i]->width());
        int y = 60;
        for (int i = 1; i < RowCount; ++i) {
            place(i, 5, 15 + widest, y);
            y = nextY(i, y);
        }
        return;
    }

    lbl_header->hide();
    int x = 5;
    int y = 15;
    for (int i = 1; i < RowCount; ++i) {
        place(i, x, x + 100, y);
        y = nextY(i, y);
        // This matches at most once, so there are no more than two columns. With 16 rows per
        // column, row 17 starts at x 205 and y 15, and all later rows stay below it.
        if (i == rowsPerColumn) {
            x += 200;
            y = 15;
        }
    }
}
