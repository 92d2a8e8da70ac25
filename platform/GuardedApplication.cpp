/*
 * Passes each event on to Qt's own delivery; a std::exception leaving it is reported, and false
 * tells Qt the event went unhandled.
 */
#include "platform/GuardedApplication.h"

#include "platform/Guard.h"

#include <exception>

namespace platform {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportException(error);
    }
    return false;
}

} // namespace platform
