#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own while the
// program connects to the display and builds its first widgets. Qt reads it
// at the first text it lays out and would otherwise wait for it there: the
// configuration is parsed anew in every process. Whichever comes first does
// the work; the other finds it done.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Ends the thread; done before the application (and Qt's release of the
    // configuration) goes.
    void wait();

private:
    std::thread thread;
};

} // namespace platform
