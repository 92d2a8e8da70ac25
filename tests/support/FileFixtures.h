#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

// Files for the tests of reading and writing at their limits.

// Names that are no regular file, for the readers' and writers' refusals:
// a character device, a FIFO and a socket made in the given folder, and a
// folder. The ones that could not be made are left out.
struct SpecialFile {
    const char *kind;
    QString fileName;
};
std::vector<SpecialFile> specialFiles(const QString &folder);

// Writes text to a file and makes it `size` bytes long; the grown part is
// a hole of zero bytes that takes no disk space.
bool writeSparseFile(const QString &fileName, const std::string &text, qint64 size);

// The bytes this process has been handed by read calls so far (rchar of
// /proc/self/io), holes of sparse files included; -1 when unknown.
qint64 bytesReadSoFar();

// Runs action with files limited to `bytes` bytes, as on a full disk: a
// write past the limit fails instead of raising SIGXFSZ.
void withFileSizeLimit(unsigned long bytes, const std::function<void()> &action);
