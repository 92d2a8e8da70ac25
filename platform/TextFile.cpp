#include "platform/TextFile.h"

#include "platform/PlatformError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

std::vector<std::string> readTextLines(const QString &fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw PlatformError(QString("Datei %1 kann nicht geöffnet werden.").arg(fileName));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(QString("Datei %1 kann nicht gelesen werden.").arg(fileName));
    return splitLines(content.toStdString());
}

void writeTextLines(const QString &fileName, const std::vector<std::string> &lines)
{
    std::string content;
    for (const std::string &line : lines)
        content += line + "\r\n";
    writeTextFile(fileName, content);
}

std::string readTextFile(const QString &fileName)
{
    // Opening a pipe would wait for a writer for ever.
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw PlatformError(QString("Datei %1 kann nicht geöffnet werden.").arg(fileName));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(QString("Datei %1 kann nicht gelesen werden.").arg(fileName));
    return content.toStdString();
}

void writeTextFile(const QString &fileName, const std::string &bytes)
{
    // A device or pipe cannot be replaced whole; QSaveFile would put a
    // regular file in its place wherever the folder is writable.
    const QFileInfo target(fileName);
    QSaveFile file(fileName);
    if ((target.exists() && !target.isFile()) || !file.open(QIODevice::WriteOnly))
        throw PlatformError(QString("Datei %1 kann nicht erstellt werden.").arg(fileName));
    const QByteArray content = QByteArray::fromStdString(bytes);
    // flush() first: Qt 6.4's commit() ignores a failed flush of its buffer
    // and would put the truncated file in place of the old one.
    if (file.write(content) != content.size() || !file.flush() || !file.commit())
        throw PlatformError(QString("Fehler beim Schreiben der Datei %1.").arg(fileName));
}

} // namespace platform
