/*
 * Turns the program's dialog requests into Qt's message boxes and file dialogs and their outcome
 * back into the program's own types. Filters and message texts are first rewritten by qtFileFilter
 * and messageText, which hold no state. Each dialog takes the currently active window as its
 * parent and blocks its caller until it is closed. A file dialog without a choice gives no value
 * rather than an empty name.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace platform {

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split('|');
    QStringList entries;
    // Parts come in pairs of caption and patterns; a last caption without patterns is dropped, and
    // an empty filter gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            // As a wildcard "*.*" asks for a dot in the name; "*" also shows files without an
            // extension.
            if (pattern == "*.*") {
                patterns << "*";
                continue;
            }
            // Qt's file dialog matches letter case, yet "X.HEX" is a HEX file
            // too: the upper-cased pattern joins the given one.
            patterns << pattern;
            // A pattern already in upper case, or one without letters, is not listed twice.
            if (pattern.toUpper() != pattern)
                patterns << pattern.toUpper();
        }
        entries << QString("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return entries.join(";;");
}

QString messageText(const QString &text)
{
    QString shown = text;
    // The pairs go first; replacing the lone "\r" before them would turn each "\r\n" into two line
    // breaks.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

namespace {

QWidget *ownerWindow()
{
    // Null while no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

// Boxes and file dialogs carry the application's title.
QString title() { return QApplication::applicationName(); }

// Ties a Qt button to the answer the program gets for it.
struct ButtonChoice {
    QMessageBox::StandardButton button;
    MsgButton answer;
};

QList<ButtonChoice> choicesOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return {{QMessageBox::Ok, MsgButton::Ok}};
    case MsgButtons::Cancel:
        return {{QMessageBox::Cancel, MsgButton::Cancel}};
    case MsgButtons::Ignore:
        return {{QMessageBox::Ignore, MsgButton::Ignore}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgButton::Yes}, {QMessageBox::No, MsgButton::No}};
    case MsgButtons::CancelIgnore:
        return {{QMessageBox::Cancel, MsgButton::Cancel}, {QMessageBox::Ignore, MsgButton::Ignore}};
    case MsgButtons::YesIgnore:
        return {{QMessageBox::Yes, MsgButton::Yes}, {QMessageBox::Ignore, MsgButton::Ignore}};
    }
    // Reached only by a value that no case names; the box then still has a button to close it.
    return {{QMessageBox::Ok, MsgButton::Ok}};
}

} // namespace

MsgButton QtDialogs::message(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    QMessageBox box(ownerWindow());
    box.setWindowTitle(title());
    box.setText(messageText(text));
    box.setIcon(icon == MsgIcon::Warning    ? QMessageBox::Warning
                : icon == MsgIcon::Critical ? QMessageBox::Critical
                                            : QMessageBox::NoIcon);
    // The same list adds the buttons and translates the click, so a new button set needs an entry
    // in choicesOf alone.
    const QList<ButtonChoice> choices = choicesOf(buttons);
    for (const ButtonChoice &choice : choices)
        box.addButton(choice.button);
    box.exec();
    // Closing the box by its close button answers None, whatever it offered.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice &choice : choices)
        if (choice.button == clicked && box.clickedButton() != nullptr)
            return choice.answer;
    return MsgButton::None;
}

std::optional<QString> QtDialogs::openFileName(const FileRequest &request)
{
    const QString name = QFileDialog::getOpenFileName(ownerWindow(), title(), request.fileName,
                                                      qtFileFilter(request.filter));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::saveFileName(const FileRequest &request)
{
    // The caller adds the default extension and asks before overwriting, so
    // the dialog itself must not ask as well.
    const QString name = QFileDialog::getSaveFileName(ownerWindow(), title(), request.fileName,
                                                      qtFileFilter(request.filter), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    // Qt returns an empty name when the user cancels.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void QtDialogs::openUrl(const QString &url) { QDesktopServices::openUrl(QUrl(url)); }

void QtDialogs::showException(const QString &message)
{
    QMessageBox::critical(ownerWindow(), title(), messageText(message));
}

} // namespace platform
