#include "platform/FolderListing.h"

#include <QDir>

#include <algorithm>

namespace platform {

bool listedBefore(const QString &a, const QString &b)
{
    // Upper-cased code units, as the file system's own name order; "_"
    // therefore comes after the letters. Names equal but for letter case keep
    // a fixed order.
    const int folded = QString::compare(a.toUpper(), b.toUpper(), Qt::CaseSensitive);
    if (folded != 0)
        return folded < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList listHexFiles(const QString &folder)
{
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // Without QDir::Hidden and QDir::System, hidden files, sockets, devices
    // and broken links are left out; the mask matches in any letter case.
    const QStringList names = dir.entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Unsorted);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), listedBefore);
    return sorted;
}

} // namespace platform
