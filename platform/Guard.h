#pragma once

#include "platform/Dialogs.h"
#include "platform/PlatformError.h"

#include <concepts>
#include <exception>
#include <utility>

namespace platform {

// Wraps an event handler so that an exception leaving it is shown in the
// application's exception box and the program goes on, as the message loop
// of the original platform did: also a std::exception (std::bad_alloc among
// them), which would otherwise end the program and lose unsaved edits.
// Exceptions never unwind through Qt's frames. The wrapper takes the
// arguments the handler takes, so Qt passes a signal's arguments (a radio's
// checked state, a mouse position) through it.
template <class Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]<class... Args>(Args &&...args)
        requires std::invocable<const Handler &, Args...>
    {
        try {
            handler(std::forward<Args>(args)...);
        } catch (const std::exception &error) {
            showException(exceptionMessage(error));
        }
    };
}

} // namespace platform
