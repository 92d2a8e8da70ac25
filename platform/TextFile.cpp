#include "platform/TextFile.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

namespace platform {

namespace {

// Cuts 8-bit text, handed over in pieces, into lines; a CR LF may be split
// between two pieces.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t lineLimit = std::numeric_limits<std::size_t>::max(),
                          std::size_t lengthLimit = std::numeric_limits<std::size_t>::max())
        : lineLimit(lineLimit), lengthLimit(lengthLimit)
    {
    }

    bool full() const { return result.size() >= lineLimit; }
    // False when a line grows past the length limit.
    bool feed(const char *data, std::size_t size)
    {
        for (std::size_t i = 0; i < size && !full(); ++i) {
            const char c = data[i];
            const bool lineFeedOfCrLf = afterCr && c == '\n';
            afterCr = c == '\r';
            if (lineFeedOfCrLf)
                continue;
            if (c == '\r' || c == '\n') {
                result.push_back(std::move(current));
                current.clear();
            } else if (current.size() == lengthLimit) {
                return false;
            } else {
                current += c;
            }
        }
        return true;
    }
    std::vector<std::string> finish()
    {
        if (!current.empty() && !full())
            result.push_back(std::move(current));
        return std::move(result);
    }

private:
    std::size_t lineLimit;
    std::size_t lengthLimit;
    std::vector<std::string> result;
    std::string current;
    bool afterCr = false;
};

} // namespace

std::vector<std::string> splitLines(const std::string &text)
{
    LineSplitter splitter;
    splitter.feed(text.data(), text.size());
    return splitter.finish();
}

std::vector<std::string> readTextLines(const QString &fileName, std::size_t lineLimit)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw PlatformError(QString("Datei %1 kann nicht geöffnet werden.").arg(fileName));
    LineSplitter splitter(lineLimit, TextLineLengthMax);
    char buffer[65536];
    while (!splitter.full()) {
        const qint64 size = file.read(buffer, sizeof buffer);
        if (size < 0 || !splitter.feed(buffer, static_cast<std::size_t>(size)))
            throw PlatformError(QString("Datei %1 kann nicht gelesen werden.").arg(fileName));
        if (size == 0)
            break;
    }
    return splitter.finish();
}

void writeTextLines(const QString &fileName, const std::vector<std::string> &lines)
{
    std::string content;
    for (const std::string &line : lines)
        content += line + "\r\n";
    writeTextFile(fileName, content);
}

std::string readTextFile(const QString &fileName, std::size_t sizeLimit)
{
    // Opening a pipe would wait for a writer for ever.
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw PlatformError(QString("Datei %1 kann nicht geöffnet werden.").arg(fileName));
    // One byte past the limit tells a file that is too large from one that fits.
    const QByteArray content = file.read(static_cast<qint64>(sizeLimit) + 1);
    if (file.error() != QFileDevice::NoError || static_cast<std::size_t>(content.size()) > sizeLimit)
        throw PlatformError(QString("Datei %1 kann nicht gelesen werden.").arg(fileName));
    return content.toStdString();
}

void writeTextFile(const QString &fileName, const std::string &bytes)
{
    // A device or pipe cannot be replaced whole; QSaveFile would put a
    // regular file in its place wherever the folder is writable.
    const QFileInfo target(fileName);
    QSaveFile file(fileName);
    // Without write access to the folder no temporary file can be made
    // beside the target; a writable target is then overwritten in place.
    file.setDirectWriteFallback(true);
    if ((target.exists() && !target.isFile()) || !file.open(QIODevice::WriteOnly))
        throw PlatformError(QString("Datei %1 kann nicht erstellt werden.").arg(fileName));
    const QByteArray content = QByteArray::fromStdString(bytes);
    // flush() first: Qt 6.4's commit() ignores a failed flush of its buffer
    // and would put the truncated file in place of the old one.
    if (file.write(content) != content.size() || !file.flush() || !file.commit())
        throw PlatformError(QString("Fehler beim Schreiben der Datei %1.").arg(fileName));
}

} // namespace platform
