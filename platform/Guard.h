#pragma once

#include "platform/Dialogs.h"
#include "platform/PlatformError.h"

#include <utility>

namespace platform {

// Wraps an event handler so that a PlatformError leaving it is shown in the
// application's exception box and the program goes on, as the message loop
// of the original platform did. Exceptions never unwind through Qt's frames.
template <class Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (const PlatformError &error) {
            showException(error.message());
        }
    };
}

} // namespace platform
