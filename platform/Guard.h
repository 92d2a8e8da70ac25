#pragma once

#include <concepts>
#include <exception>
#include <utility>

namespace platform {

// Shows the text of an exception that left an event handler in the exception
// box. Should the box itself fail (it cannot be built for lack of memory, or
// a test's box throws), both texts go to standard error instead: reporting
// an error never ends the program.
void reportException(const std::exception &error);

// Runs an event handler's body so that an exception leaving it is reported
// (reportException) and the program goes on: also a std::exception such as
// std::bad_alloc, which would otherwise end the program and lose unsaved
// edits. Every connection and every event function of our own that runs
// program logic runs it so, and nothing of the program unwinds through Qt's
// frames: they are not exception-safe and would skip their cleanup of the
// event being delivered.
template <class Body>
void runGuarded(Body &&body)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &error) {
        reportException(error);
    }
}

// Wraps a handler for a signal connection (see runGuarded). The wrapper
// takes the arguments the handler takes, so Qt passes a signal's arguments
// (a radio's checked state, a mouse position) through it.
template <class Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]<class... Args>(Args &&...args)
        requires std::invocable<const Handler &, Args...>
    {
        runGuarded([&] { handler(std::forward<Args>(args)...); });
    };
}

} // namespace platform
