#pragma once

#include "platform/Dialogs.h"

namespace platform {

// The real boxes and dialogs, on Qt widgets.
class QtDialogs : public Dialogs {
public:
    MsgButton message(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    std::optional<QString> openFileName(const FileRequest &request) override;
    std::optional<QString> saveFileName(const FileRequest &request) override;
    void openUrl(const QString &url) override;
    void showException(const QString &message) override;
};

// "HEX|*.hex|TXT|*.txt|*.*|*.*" as a Qt filter:
// "HEX (*.hex *.HEX);;TXT (*.txt *.TXT);;*.* (*)".
QString qtFileFilter(const QString &filter);
// A "\r" or "\r\n" in a message is one line break.
QString messageText(const QString &text);

} // namespace platform
