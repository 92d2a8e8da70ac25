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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw PlatformError(QString("Datei %1 kann nicht erstellt werden.").arg(fileName));
    QByteArray content;
    for (const std::string &line : lines) {
        content.append(line.data(), static_cast<qsizetype>(line.size()));
        content.append("\r\n");
    }
    if (file.write(content) != content.size() || !file.commit())
        throw PlatformError(QString("Fehler beim Schreiben der Datei %1.").arg(fileName));
}

} // namespace platform
