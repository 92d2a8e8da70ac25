#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontWarmUp::FontWarmUp() : thread([] { FcInit(); }) {}

void FontWarmUp::wait()
{
    if (thread.joinable())
        thread.join();
}

} // namespace platform
