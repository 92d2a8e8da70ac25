#pragma once

#include "platform/Dialogs.h"
#include "platform/PlatformError.h"

#include <exception>
#include <utility>

namespace platform {

// Wraps an event handler so that an exception leaving it is shown in the
// application's exception box and the program goes on, as the message loop
// of the original platform did: also a std::exception (std::bad_alloc among
// them), which would otherwise end the program and lose unsaved edits.
// Exceptions never unwind through Qt's frames.
template <class Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (const std::exception &error) {
            showException(exceptionMessage(error));
        }
    };
}

} // namespace platform
