#pragma once

#include <QString>

// File permissions bind root only in part, and the suite runs as root in
// CI. A test of what a user without write access sees calls this first:
// run as root, it starts the current test again in a child process as the
// user "nobody" (through setpriv, from a copy of the test executable that
// user may run) and reports the child's result as its own.
struct UnprivilegedRun {
    bool runHere = false; // not root: the test's body runs in this process
    QString skipReason;   // not empty: no unprivileged child could be run
};
UnprivilegedRun runUnprivileged();
