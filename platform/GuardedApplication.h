#pragma once

#include <QApplication>

namespace platform {

// The application whose event delivery is the last guard: an exception that
// leaves any event handler, of a connection or of a widget's own event
// function, is shown in the exception box and the program goes on, as the
// original platform's message loop did. Handlers are guarded where they are
// connected as well (platform::guarded), so that an exception normally never
// unwinds through Qt's frames; this catches what escapes all the same.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
