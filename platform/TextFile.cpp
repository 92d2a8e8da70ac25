#include "platform/TextFile.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {

// Cuts 8-bit text, handed over in pieces, into lines; a CR LF may be split
// between two pieces.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t lineLimit) : lineLimit(lineLimit) {}

    bool full() const { return result.lines.size() >= lineLimit; }
    void feed(const char *data, std::size_t size)
    {
        for (std::size_t i = 0; i < size && !full(); ++i) {
            const char c = data[i];
            const bool lineFeedOfCrLf = afterCr && c == '\n';
            afterCr = c == '\r';
            if (lineFeedOfCrLf)
                continue;
            if (c == '\r' || c == '\n')
                endLine();
            else if (current.size() < TextLineLengthMax)
                current += c;
            else
                cut = true;
        }
    }
    TextLines finish()
    {
        if (!current.empty() && !full())
            endLine();
        return std::move(result);
    }

private:
    void endLine()
    {
        if (cut)
            result.longLines.push_back(result.lines.size());
        result.lines.push_back(std::move(current));
        current.clear();
        cut = false;
    }

    std::size_t lineLimit;
    TextLines result;
    std::string current;
    bool cut = false; // characters of the current line were skipped
    bool afterCr = false;
};

} // namespace

bool TextLines::isLong(std::size_t index) const
{
    return std::binary_search(longLines.begin(), longLines.end(), index);
}

TextLines readMarkedTextLines(const QString &fileName, std::size_t lineLimit)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw PlatformError(QString("Datei %1 kann nicht geöffnet werden.").arg(fileName));
    LineSplitter splitter(lineLimit);
    char buffer[65536];
    while (!splitter.full()) {
        const qint64 size = file.read(buffer, sizeof buffer);
        if (size < 0)
            throw PlatformError(QString("Datei %1 kann nicht gelesen werden.").arg(fileName));
        if (size == 0)
            break;
        splitter.feed(buffer, static_cast<std::size_t>(size));
    }
    return splitter.finish();
}

std::vector<std::string> readTextLines(const QString &fileName, std::size_t lineLimit)
{
    return readMarkedTextLines(fileName, lineLimit).lines;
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
