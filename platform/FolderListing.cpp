#include "platform/FolderListing.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace platform {

namespace {

#ifdef Q_OS_UNIX
// A plain file, or a link to one; a broken link, a folder, a pipe, a socket
// or a device is none.
bool isPlainFile(int dirFd, const dirent &entry)
{
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status {};
    return fstatat(dirFd, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

// The same names as QDir::entryList({"*.hex"}, QDir::Files), from the
// directory entries' own types: QDir builds a file information object and
// matches a wildcard expression for every entry of the folder, which for a
// folder of thousands of files costs more than the rest of a click.
QStringList hexFileNames(const QString &folder)
{
    QStringList names;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        // Hidden files start with a dot; so do "." and "..".
        if (entry->d_name[0] == '.')
            continue;
        QString name = QFile::decodeName(entry->d_name);
        if (name.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive) && isPlainFile(dirfd(dir), *entry))
            names.push_back(std::move(name));
    }
    closedir(dir);
    return names;
}
#else
QStringList hexFileNames(const QString &folder)
{
    // Without QDir::Hidden and QDir::System, hidden files, sockets, devices
    // and broken links are left out; the mask matches in any letter case.
    return QDir(folder).entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Unsorted);
}
#endif

} // namespace

QStringList listHexFiles(const QString &folder)
{
    QStringList names = hexFileNames(folder.isEmpty() ? QStringLiteral(".") : folder);

    // Upper-cased code units, as the file system's own name order; "_"
    // therefore comes after the letters. Names equal but for letter case keep
    // a fixed order. Each name is upper-cased once, not at every comparison.
    struct Entry {
        QString key;
        QString name;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(names.size()));
    for (QString &name : names)
        entries.push_back({name.toUpper(), std::move(name)});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int folded = QString::compare(a.key, b.key, Qt::CaseSensitive);
        return folded != 0 ? folded < 0 : QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });

    QStringList sorted;
    sorted.reserve(names.size());
    for (Entry &entry : entries)
        sorted.push_back(std::move(entry.name));
    return sorted;
}

} // namespace platform
