// Starts two programs alternately on the X display named by DISPLAY and
// measures each start: from the spawn of the process to the map of its
// first top-level window. Prints both medians and their ratio.
//
//   startup_harness RUNS PROGRAM [ARG...] -- REFERENCE [ARG...]
//
// Each program is started once first without being counted. No window
// manager may run on the display: the harness takes the first window mapped
// as a child of the root window.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Spawns a program, waits on an X connection of its own for the map event, reads the clock and
// kills the program. main selects the root window's events once, and every startOnce call then
// shares that connection, so events left from one start must be drained before the next. Errors
// end the harness through fail. The spawned programs get this environment, and with it the same
// DISPLAY.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The argv pointers are borrowed from main's own argv; seconds holds the counted runs only.
struct Program {
    std::vector<char *> argv; // null-terminated
    std::vector<double> seconds;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "startup_harness: %s\n", what.c_str());
    std::exit(1);
}

void drainEvents(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
}

// Waits for a top-level window to be mapped; false when the process ended
// first or nothing came within the time limit.
bool waitForMap(xcb_connection_t *connection, xcb_window_t root, pid_t pid, Clock::time_point deadline)
{
    // Watches the connection only; the end of the process does not wake the poll.
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The mask strips the bit that marks events sent by another client. Override-redirect
            // windows, such as menus and tooltips, do not count as the program's window.
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY
                                && reinterpret_cast<xcb_map_notify_event_t *>(event)->event == root
                                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return true;
        }
        // A broken connection also makes the poll for events return null, so it has to be told
        // apart from an empty queue.
        if (xcb_connection_has_error(connection))
            fail("the connection to the display broke");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        // A map event ends the wait at once. The cap of 20 ms bounds how long an ended process
        // goes unnoticed; with 7 ms left, it waits only 7.
        poll(&watch, 1, static_cast<int>(std::min<long long>(left, 20)));
    }
}

double startOnce(xcb_connection_t *connection, xcb_window_t root, Program &program)
{
    // A map event still queued from the start before would otherwise end this wait immediately.
    drainEvents(connection);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    // Takes argv[0] as a path and does not search PATH.
    if (posix_spawn(&pid, program.argv[0], nullptr, nullptr, program.argv.data(), environ) != 0)
        fail(std::string("cannot start ") + program.argv[0] + ": " + std::strerror(errno));
    const bool mapped = waitForMap(connection, root, pid, start + std::chrono::seconds(20));
    // Read before the kill, so ending the program is not part of the measured time.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    kill(pid, SIGKILL);
    // Waits until the killed process is gone, so it does not run on into the next measurement.
    waitpid(pid, nullptr, 0);
    if (!mapped)
        fail(std::string(program.argv[0]) + " showed no window");
    return seconds;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value, which the check of
// RUNS ensures. 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5)
        fail("usage: startup_harness RUNS PROGRAM [ARG...] -- REFERENCE [ARG...]");
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        fail("RUNS must be a positive number");
    Program programs[2];
    int which = 0;
    for (int i = 2; i < argc; ++i) {
        // Only the first "--" separates the programs; a later one is passed to the reference as an
        // argument.
        if (std::strcmp(argv[i], "--") == 0 && which == 0)
            which = 1;
        else
            programs[which].argv.push_back(argv[i]);
    }
    // The count of arguments alone does not prove this: "5 a b c" has enough of them but no
    // reference.
    if (programs[0].argv.empty() || programs[1].argv.empty())
        fail("both programs must be named");
    // posix_spawn needs the closing null. It is added after the check above, since it would make
    // an empty list look filled.
    for (Program &program : programs)
        program.argv.push_back(nullptr);

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display (is DISPLAY set?)");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // DISPLAY may name a screen other than the first; the windows appear under that screen's root.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // Requests are buffered, and polling for events does not send them; without the flush the
    // first map could go unreported.
    xcb_flush(connection);

    for (Program &program : programs)
        startOnce(connection, root, program);
    // Alternating the programs spreads a slow drift of the machine's load over both medians.
    for (int run = 0; run < runs; ++run)
        for (Program &program : programs)
            program.seconds.push_back(startOnce(connection, root, program));

    const double first = median(programs[0].seconds);
    const double reference = median(programs[1].seconds);
    for (const Program &program : programs)
        std::printf("%-40s median %.3f s  (min %.3f, max %.3f, %d runs)\n", program.argv[0], median(program.seconds),
                    *std::min_element(program.seconds.begin(), program.seconds.end()),
                    *std::max_element(program.seconds.begin(), program.seconds.end()), runs);
    // Above 1, the first program starts more slowly than the reference: 0.30 s against 0.20 s
    // prints 1.50.
    std::printf("ratio of medians: %.2f\n", first / reference);
    xcb_disconnect(connection);
    return 0;
}
