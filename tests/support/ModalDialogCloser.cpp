/*
 * Looks for an active modal dialog every 10 ms and rejects it, so a call that blocks on a dialog
 * returns without a user; lastRealBoxText reads a real message box this way.
 */
#include "ModalDialogCloser.h"

#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalDialogCloser::ModalDialogCloser(std::function<void(QDialog *)> seen)
{
    // The timer also fires inside the dialog's own event loop, while the code that opened it
    // waits.
    QObject::connect(&poll, &QTimer::timeout, [seen = std::move(seen)] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen(dialog);
            dialog->reject();
        }
    });
    poll.start(10);
}

QString lastRealBoxText(platform::Dialogs &restore, const std::function<void()> &action)
{
    platform::QtDialogs realBoxes;
    platform::installDialogs(&realBoxes);
    QString text;
    {
        const ModalDialogCloser escape([&text](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                text = box->text();
        });
        action();
    }
    platform::installDialogs(&restore);
    return text;
}
