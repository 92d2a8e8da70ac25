#include "ModalDialogCloser.h"

#include <QApplication>
#include <QDialog>

ModalDialogCloser::ModalDialogCloser(std::function<void(QDialog *)> seen)
{
    QObject::connect(&poll, &QTimer::timeout, [seen = std::move(seen)] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen(dialog);
            dialog->reject();
        }
    });
    poll.start(10);
}
