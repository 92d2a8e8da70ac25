#include "platform/Guard.h"

#include "platform/Dialogs.h"
#include "platform/PlatformError.h"

#include <cstdio>

namespace platform {

void reportException(const std::exception &error)
{
    try {
        showException(exceptionMessage(error));
    } catch (const std::exception &boxError) {
        // what() needs no memory; the platform error's is its message in UTF-8.
        std::fprintf(stderr, "%s\n(the exception box failed: %s)\n", error.what(), boxError.what());
    }
}

} // namespace platform
