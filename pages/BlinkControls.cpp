/*
 * Turns the text of number edits into integers for display or storage, and clears canvases to
 * white. Display falls back to 0 or the stored value, while readEntry tells its caller whether
 * there is a number to store.
 */
#include "pages/BlinkControls.h"

#include "pages/BlinkTable.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/EditTyping.h"
#include "platform/NumberConversion.h"

#include <QLineEdit>

namespace blink
{

void whiten(platform::Canvas *canvas)
{
    canvas->brush = QBrush(Qt::white);
    canvas->clear();
}

int editNumber(const QLineEdit *edit)
{
    int value = 0;
    if (!platform::tryStrToInt(edit->text(), value))
        value = 0;
    return value;
}

int shownNumber(const QLineEdit *edit, int stored)
{
    return platform::isTyping(edit) ? stored : editNumber(edit);
}

bool readEntry(QLineEdit *edit, int minimum, int maximum, const QString &warningText, int &value)
{
    const QString text = edit->text();
    // Tested before the conversion, so emptying the edit brings no warning.
    if (text.isEmpty())
        return false;
    if (!platform::tryStrToInt(text, value)) {
        platform::warning(warningText, platform::MsgButtons::Cancel);
        edit->setFocus();
        return false;
    }
    // Only value is clamped; the edit keeps its text.
    value = clampToRange(value, minimum, maximum);
    return true;
}

} // namespace blink
