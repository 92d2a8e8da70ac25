#pragma once

#include <QTimer>

#include <functional>

class QDialog;

// Stands in for the user at the real modal dialogs: while it lives, each one
// that shows is handed to `seen` and then closed (rejected), as Escape would.
class ModalDialogCloser {
public:
    explicit ModalDialogCloser(std::function<void(QDialog *)> seen);

private:
    QTimer poll;
};
