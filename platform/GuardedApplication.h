#pragma once

#include <QApplication>

namespace platform {

// The application whose event delivery is the last resort: an exception that
// leaves any event handler is reported like one of a guarded handler
// (platform::reportException) and the program goes on. Our handlers and event
// functions run their own program logic guarded (platform::runGuarded), so
// that nothing of the program unwinds through Qt's frames; this catches what
// escapes all the same, a connection made without the guard among it.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
