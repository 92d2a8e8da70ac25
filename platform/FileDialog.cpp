/*
 * Asks for a file name, completes it and, when saving, confirms overwriting, repeating until a
 * name is accepted or the user cancels.
 */
#include "platform/FileDialog.h"

#include "platform/Dialogs.h"

#include <QFileInfo>

namespace platform {

QString overwriteQuestion(const QString &fileName)
{
    return QString("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?").arg(fileName);
}

bool FileDialog::execute()
{
    for (;;) {
        const FileRequest request{filter, fileName, defaultExt};
        const std::optional<QString> chosen = kind == Kind::Open ? dialogs().openFileName(request)
                                                                 : dialogs().saveFileName(request);
        if (!chosen)
            return false;
        QString name = *chosen;
        // Must come before the existence check, so that the question concerns the completed name.
        if (!defaultExt.isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += "." + defaultExt;
        if (kind == Kind::Save && overwritePrompt && QFileInfo::exists(name)
            && warning(overwriteQuestion(name), MsgButtons::YesNo) != MsgButton::Yes) {
            // The refused name becomes the suggestion in the next round.
            fileName = name;
            continue;
        }
        fileName = name;
        return true;
    }
}

} // namespace platform
