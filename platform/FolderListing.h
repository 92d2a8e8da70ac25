#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The names of the plain "*.hex" files of a folder (the extension in any
// letter case; no folders, hidden or system files), in the order a Windows
// folder listing shows them: by name, letter case ignored, comparing
// upper-cased characters. An empty folder name stands for the current
// directory; a folder that cannot be listed gives no names.
QStringList listHexFiles(const QString &folder);

} // namespace platform
