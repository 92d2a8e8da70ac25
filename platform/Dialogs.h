#pragma once

#include <QString>

#include <optional>

namespace platform {

enum class MsgIcon { None, Warning, Critical };

// The answer of a modal box. None: the box was closed by its close button.
enum class MsgButton { None, Ok, Cancel, Ignore, Yes, No };

// The fixed button sets the program uses.
enum class MsgButtons { Ok, Cancel, Ignore, YesNo, CancelIgnore, YesIgnore };

// What a file dialog is asked for. The filter is in the program's own
// "desc|pattern|desc|pattern" form, e.g. "HEX|*.hex|TXT|*.txt|*.*|*.*".
struct FileRequest {
    QString filter;
    QString fileName;
    QString defaultExt;
};

// Every modal box, file dialog and URL opening goes through this one
// interface. The application installs the Qt implementation; tests install
// a scripted one.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgButton message(MsgIcon icon, const QString &text, MsgButtons buttons) = 0;
    virtual std::optional<QString> openFileName(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFileName(const FileRequest &request) = 0;
    virtual void openUrl(const QString &url) = 0;
    virtual void showException(const QString &message) = 0;
};

// The installed implementation (the Qt one unless a test installed another).
Dialogs &dialogs();
// Installs an implementation; nullptr restores the Qt one. Not owned.
void installDialogs(Dialogs *implementation);

// A warning box with a fixed button set.
MsgButton warning(const QString &text, MsgButtons buttons);
// A plain box without icon and with one OK button.
void plainMessage(const QString &text);
// The application's exception box.
void showException(const QString &message);
// Hands a web address to the user's browser. Only http and https addresses
// are opened; anything else is dropped, so no setting or file can make the
// program run a local file or another scheme's handler.
void openWebAddress(const QString &url);
bool isWebAddress(const QString &url);

} // namespace platform
