#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace platform {

// The error the platform layer raises: a file that cannot be opened or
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

// The text the exception box shows for any exception: the platform error's
// own message, or what another std::exception says.
inline QString exceptionMessage(const std::exception &error)
{
    if (const auto *platformError = dynamic_cast<const PlatformError *>(&error))
        return platformError->message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace platform
