/*
 * Makes the awkward files and process limits that tests of reading and writing need, with POSIX
 * calls and Linux's /proc. A fixture that cannot be made shows in the result: specialFiles leaves
 * the entry out, writeSparseFile gives false and bytesReadSoFar gives -1. withFileSizeLimit
 * changes state of the whole process and puts it back once its action returns.
 */
#include "FileFixtures.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

bool makeSocket(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    sockaddr_un address{};
    // sun_path is a fixed array, 108 bytes on Linux, and the path needs room for its closing zero:
    // 107 bytes fit, 108 are refused.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketFd < 0)
        return false;
    // The socket file stays after the descriptor is closed.
    const bool bound = ::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socketFd);
    return bound;
}

} // namespace

std::vector<SpecialFile> specialFiles(const QString &folder)
{
    std::vector<SpecialFile> files;
    files.push_back({"character device", QStringLiteral("/dev/zero")});
    files.push_back({"empty character device", QStringLiteral("/dev/null")});
    const QString fifo = QDir(folder).filePath("fifo.hex");
    // A name already present makes mkfifo, bind and mkdir fail alike, so a second call on the same
    // folder leaves these three out.
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0)
        files.push_back({"FIFO", fifo});
    const QString socket = QDir(folder).filePath("socket.hex");
    if (makeSocket(socket))
        files.push_back({"socket", socket});
    const QString subfolder = QDir(folder).filePath("folder.hex");
    if (QDir(folder).mkdir("folder.hex"))
        files.push_back({"folder", subfolder});
    return files;
}

qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Reading this file adds to rchar too, so the difference of two calls includes the first
    // call's own few bytes.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).trimmed().toLongLong();
    return -1;
}

bool writeSparseFile(const QString &fileName, const std::string &text, qint64 size)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
           file.resize(size);
}

void withFileSizeLimit(unsigned long bytes, const std::function<void()> &action)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    // Only the soft limit drops; with the hard limit unchanged, the saved value can be set again
    // without privileges.
    limit.rlim_cur = bytes;
    // SIGXFSZ would end the process by default, so it is ignored before the limit applies and
    // restored after the limit is lifted.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}
