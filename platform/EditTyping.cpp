#include "platform/EditTyping.h"

#include "platform/Guard.h"
#include "platform/NumberConversion.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

namespace platform {

namespace {

// Watches one edit for the end of the user's editing.
class EditingEnd : public QObject {
public:
    EditingEnd(QLineEdit *edit, std::function<int()> storedValue)
        : QObject(edit), edit(edit), storedValue(std::move(storedValue))
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::returnPressed, this, guarded([this] { end(); }));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == edit && event->type() == QEvent::FocusOut) {
            // A box or another window takes the focus only for a while; Qt
            // gives it back to the edit with the cursor where it was.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                guarded([this] { end(); })();
        }
        return false;
    }

private:
    void end()
    {
        if (!edit->isModified())
            return;
        edit->setModified(false);
        const QString text = edit->text();
        int typed = 0;
        if (text.isEmpty() || !tryStrToInt(text, typed))
            return;
        const QString stored = QString::number(storedValue());
        // Only what is shown changes: the handlers stored the value while
        // the user typed, so they need not run again.
        if (stored != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(stored);
        }
    }

    QLineEdit *edit;
    std::function<int()> storedValue;
};

} // namespace

void showStoredValueWhenEditingEnds(QLineEdit *edit, std::function<int()> storedValue)
{
    new EditingEnd(edit, std::move(storedValue));
}

bool isTyping(const QLineEdit *edit) { return edit->isModified(); }

void fillText(QLineEdit *edit, const QString &text)
{
    if (!isTyping(edit))
        edit->setText(text);
}

} // namespace platform
