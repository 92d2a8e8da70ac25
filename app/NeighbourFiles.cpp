#include "app/Reader.h"

#include "platform/FolderListing.h"

#include <QFile>

namespace {

// Where the folder part of a name ends: after its last path separator.
std::string::size_type folderLength(const std::string &name)
{
#ifdef Q_OS_WIN
    const auto separator = name.find_last_of("/\\");
#else
    const auto separator = name.find_last_of('/');
#endif
    return separator == std::string::npos ? 0 : separator + 1;
}

} // namespace

void TFormMain::FindNeighbourFiles(const std::string &name)
{
    // A button without neighbour searches with the empty name; clearing both
    // names then would leave the other button dead until the next load.
    if (name.empty())
        return;
    // The name may be one of the two members cleared here: work on a copy.
    const std::string loaded = name;
    NextFileName.clear();
    PrevFileName.clear();

    const std::string folder = loaded.substr(0, folderLength(loaded));
    const QString own = QFile::decodeName(QByteArray::fromStdString(loaded.substr(folder.size())));
    const QStringList entries = platform::listHexFiles(QFile::decodeName(QByteArray::fromStdString(folder)));

    // The loaded file among the entries, letter case included; the last one
    // if several match. A file that is not listed has no neighbours.
    const int cur = static_cast<int>(entries.lastIndexOf(own));
    if (own.isEmpty() || cur < 0)
        return;

    const int last = static_cast<int>(entries.size()) - 1;
    int prev = 0;
    int next = 0;
    if (cur == last) {
        prev = last - 1;
        next = 0;
    } else if (cur > 0) {
        prev = cur - 1;
        next = cur + 1;
    } else {
        prev = last;
        next = 1;
    }

    // The first test that holds decides, so with two files only "<" gets the
    // other one, and with one file neither does.
    const auto full = [&](int d) { return folder + QFile::encodeName(entries[d]).toStdString(); };
    for (int d = 0; d <= last; ++d) {
        if (d == prev)
            PrevFileName = full(d);
        else if (d == cur)
            continue;
        else if (d == next)
            NextFileName = full(d);
    }
}

void TFormMain::btn_prevClick()
{
    const std::string name = PrevFileName;
    LoadHexFile(name);
    FindNeighbourFiles(name);
}

void TFormMain::btn_nextClick()
{
    const std::string name = NextFileName;
    LoadHexFile(name);
    FindNeighbourFiles(name);
}
