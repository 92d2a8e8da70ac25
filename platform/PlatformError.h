#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace platform {

// The error the class library raises: a file that cannot be opened or
// written, a text that is no number. It travels up to the event handler's
// guard (or to main at start-up), which shows it in the exception box.
class PlatformError : public std::exception {
public:
    explicit PlatformError(QString message)
        : text(std::move(message)), utf8(text.toUtf8()) {}

    const QString &message() const { return text; }
    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString text;
    QByteArray utf8;
};

} // namespace platform
