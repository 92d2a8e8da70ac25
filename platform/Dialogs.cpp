/*
 * Sends all message boxes, file dialogs and web addresses to one replaceable object.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

#include <QUrl>

namespace platform {

namespace {
// Null selects the Qt dialogs. The installer keeps ownership and must reset this before destroying
// its object.
Dialogs *installed = nullptr;
} // namespace

Dialogs &dialogs()
{
    static QtDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void installDialogs(Dialogs *implementation) { installed = implementation; }

MsgButton warning(const QString &text, MsgButtons buttons)
{
    return dialogs().message(MsgIcon::Warning, text, buttons);
}

void plainMessage(const QString &text) { dialogs().message(MsgIcon::None, text, MsgButtons::Ok); }

void showException(const QString &message) { dialogs().showException(message); }

bool isWebAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

void openWebAddress(const QString &url)
{
    if (isWebAddress(url))
        dialogs().openUrl(url);
}

} // namespace platform
