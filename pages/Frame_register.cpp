#include "pages/Frame_register.h"

#include "app/Reader.h"
#include "core/HexConverter.h"
#include "pages/CvList.h"
#include "platform/Dialogs.h"
#include "platform/EditTyping.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/NumberConversion.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace
{

const char *const kInvalidInput = "Ungültige Eingabe.\rZugelassen sind nur Zahlen";

constexpr int kRowsPerColumn = 21;
constexpr int kColumnWidth = 230;
constexpr int kEditOffset = 170; // a row's edit, right of its label's left edge
constexpr int kCaptionPixels = 11;

// A caption wider in our font than the room before its edit is drawn a
// pixel smaller, so the edit does not cover its end.
void showCaption(QLabel *label, const QString &caption)
{
    label->setFont(platform::sansFont(kCaptionPixels));
    label->setText(caption);
    label->adjustSize();
    if (label->width() > kEditOffset) {
        label->setFont(platform::sansFont(kCaptionPixels - 1));
        label->adjustSize();
    }
}

} // namespace

TFrameRegister::TFrameRegister(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    for (int i = 0; i < CvRowMax; ++i) {
        const int x = 5 + kColumnWidth * (i / kRowsPerColumn);
        const int y = 15 + 25 * (i % kRowsPerColumn);
        QLabel *label = new QLabel(pnl_cv);
        label->setGeometry(x, y + 4, 100, 20);
        QLineEdit *edit = new QLineEdit(pnl_cv);
        edit->setGeometry(x + kEditOffset, y, 40, 20);
        // Their own font, not the panel's.
        label->setFont(platform::sansFont(kCaptionPixels));
        edit->setFont(platform::sansFont(kCaptionPixels));
        label->hide();
        edit->hide();
        connect(edit, &QLineEdit::textChanged, this, platform::guarded([this, edit] { CvEditChange(edit); }));
        platform::showStoredValueWhenEditingEnds(edit, [this, i] {
            return hexConverter.HexByteToInt(FormMain->Hex_EE[CvEeAddress[i]]);
        });
        CvLabel[i] = label;
        CvEdit[i] = edit;
    }
}

void TFrameRegister::SetupPage()
{
    Busy = true;
    pnl_cv->show();
    // The panel fills the frame; Qt would follow a new frame size only once
    // the window is shown, and the separators are sized from the panel now.
    pnl_cv->setGeometry(rect());
    for (int i = 0; i < CvRowMax; ++i) {
        CvLabel[i]->hide();
        CvEdit[i]->hide();
    }
    CvRowCount = 0;
    // The separators stand at the column borders: 230, 460 and 690.
    int left = kColumnWidth;
    for (QFrame *line : {Line1, Line2, Line3}) {
        line->setGeometry(left, 8, 2, pnl_cv->height() - 1);
        left += kColumnWidth;
    }
    Busy = false;
}

void TFrameRegister::UpdatePage()
{
    Busy = true;
    const std::span<const CvEntry> cvs = cvListFor(FormMain->VariantId);
    if (!cvs.empty()) {
        int row = 0;
        for (const CvEntry &cv : cvs) {
            if (row >= CvRowMax)
                break;
            showCaption(CvLabel[row], QString::fromUtf8(cv.caption));
            CvEeAddress[row] = cv.eeAddress;
            ++row;
        }
        CvRowCount = row;
    }
    for (int i = 0; i < CvRowCount; ++i)
        platform::fillText(CvEdit[i], QString::number(hexConverter.HexByteToInt(FormMain->Hex_EE[CvEeAddress[i]])));
    Busy = false;
    for (int i = 0; i < CvRowMax; ++i) {
        const bool used = !CvLabel[i]->text().isEmpty();
        CvLabel[i]->setVisible(used);
        CvEdit[i]->setVisible(used);
    }
}

void TFrameRegister::CvEditChange(QObject *Sender)
{
    if (Busy)
        return;
    const auto end = CvEdit.begin() + CvRowCount;
    const auto found = std::find(CvEdit.begin(), end, Sender);
    if (found == end)
        return;
    const int row = static_cast<int>(found - CvEdit.begin());
    QLineEdit *edit = *found;
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    int value = 0;
    if (!platform::tryStrToInt(text, value)) {
        platform::warning(kInvalidInput, platform::MsgButtons::Cancel);
        edit->setFocus();
        return;
    }
    // An EEPROM byte holds 0..255: a number outside is stored at the nearest
    // end, which the field shows once editing ends.
    FormMain->Hex_EE[CvEeAddress[row]] = FormMain->HexByteText[std::clamp(value, 0, 255)];
}
