#pragma once

#include <QString>
#include <QTimer>

#include <functional>

class QDialog;

namespace platform
{
class Dialogs;
}

// Stands in for the user at the real modal dialogs: while it lives, each one
// that shows is handed to `seen` and then closed (rejected), as Escape would.
class ModalDialogCloser {
public:
    explicit ModalDialogCloser(std::function<void(QDialog *)> seen);

private:
    QTimer poll;
};

// Runs the action with the program's real boxes, each closed as Escape
// closes it, then installs `restore` again; the text of the last box shown
// (empty if none showed).
QString lastRealBoxText(platform::Dialogs &restore, const std::function<void()> &action);
