#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own while the
// program connects to the display. Qt reads it at the first text it lays out:
// the configuration is parsed anew in every process. Wait for the thread
// before that text; a second reader would parse it all again. The thread
// reads under a "C" locale of its own, apart from the process locale that the
// application sets meanwhile.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read.
    void wait();

private:
    std::thread thread;
};

} // namespace platform
