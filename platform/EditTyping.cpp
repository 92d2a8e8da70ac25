#include "platform/EditTyping.h"

#include "platform/Guard.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

const char *const kTrackerName = "platform_EditingEnd";

// Follows one edit: whether the user types in it, and when that ends.
class EditingEnd : public QObject {
public:
    EditingEnd(QLineEdit *edit, std::function<int()> storedValue)
        : QObject(edit), edit(edit), storedValue(std::move(storedValue))
    {
        setObjectName(kTrackerName);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::returnPressed, this, guarded([this] { end(); }));
        connect(edit, &QLineEdit::textEdited, this, guarded([this] { userChangedText(); }));
        // Connected after the page's handler, so it runs once that has stored.
        connect(edit, &QLineEdit::textChanged, this, guarded([this] { afterHandler(); }));
    }

    bool typing() const { return typed && hasWindowFocus(); }

    void end()
    {
        stopTyping();
        showStored();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A box or another window taking the focus leaves the edit its
        // window's focus widget; only a move inside the window ends editing.
        if (watched == edit && event->type() == QEvent::FocusOut)
            runGuarded([this] { focusLeft(); });
        // Hidden with its page, it may stay the focus widget of a window that
        // is not active; nobody types in it, and the fill that shows the page
        // again sets its text. Nothing stored is read here: the window hides
        // its children also while it is destroyed.
        if (watched == edit && event->type() == QEvent::Hide && typed)
            stopTyping();
        return false;
    }

private:
    void stopTyping()
    {
        typed = false;
        disconnect(windowFocus);
    }

    bool hasWindowFocus() const { return edit->window()->focusWidget() == edit; }

    // The window's focus widget is no longer this edit: typing in it is
    // over. A focus cleared to none shows nothing: the window does so while
    // it is being destroyed, when nothing stored may be read any more, and
    // the fill that gives the edit its next text sets it.
    void focusLeft()
    {
        if (!typed || hasWindowFocus())
            return;
        if (edit->window()->focusWidget())
            end();
        else
            stopTyping();
    }

    void userChangedText()
    {
        if (!hasWindowFocus()) {
            changedUnfocused = true;
            return;
        }
        if (typed)
            return;
        typed = true;
        // In a window that is not active the focus widget changes without a
        // focus event (a click into it with no window focused), but the
        // window still tells that its focus object changed.
        if (QWindow *window = edit->window()->windowHandle())
            windowFocus = connect(window, &QWindow::focusObjectChanged, this, guarded([this] { focusLeft(); }));
    }

    void afterHandler()
    {
        if (!changedUnfocused)
            return;
        changedUnfocused = false;
        showStored();
    }

    // Only what is shown changes: the handler stored the value already, so
    // it need not run again.
    void showStored()
    {
        const QString stored = QString::number(storedValue());
        if (edit->text() != stored) {
            const QSignalBlocker quiet(edit);
            edit->setText(stored);
        }
    }

    QLineEdit *edit;
    std::function<int()> storedValue;
    bool typed = false;
    bool changedUnfocused = false;
    QMetaObject::Connection windowFocus;
};

EditingEnd *trackerOf(const QLineEdit *edit)
{
    return static_cast<EditingEnd *>(edit->findChild<QObject *>(kTrackerName, Qt::FindDirectChildrenOnly));
}

} // namespace

void showStoredValueWhenEditingEnds(QLineEdit *edit, std::function<int()> storedValue)
{
    new EditingEnd(edit, std::move(storedValue));
}

bool isTyping(const QLineEdit *edit)
{
    const EditingEnd *tracker = trackerOf(edit);
    return tracker && tracker->typing();
}

void endEditing(QLineEdit *edit)
{
    if (EditingEnd *tracker = trackerOf(edit))
        tracker->end();
}

void fillText(QLineEdit *edit, const QString &text)
{
    if (!isTyping(edit))
        edit->setText(text);
}

} // namespace platform
