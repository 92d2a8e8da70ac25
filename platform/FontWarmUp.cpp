#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <locale.h>

#include <system_error>

namespace platform {

namespace {

// fontconfig takes the decimal point from localeconv() and then parses the
// numbers of its XML with strtod(). Both follow the thread's locale: under the
// process locale, the setlocale() of the application's constructor on the
// main thread could fall between the two and drop the rules holding a number.
// The configuration writes its numbers for the "C" locale.
void readConfiguration()
{
    // Without a locale of its own the thread leaves the reading to Qt's first
    // text on the main thread.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c == locale_t{})
        return;
    const locale_t previous = uselocale(c);
    FcInit();
    uselocale(previous);
    freelocale(c);
}

} // namespace

FontWarmUp::FontWarmUp()
{
    // A system at its limit of threads refuses this one: the program starts
    // all the same, and Qt reads the configuration at its first text.
    try {
        thread = std::thread(readConfiguration);
    } catch (const std::system_error &) {
    }
}

void FontWarmUp::wait()
{
    if (thread.joinable())
        thread.join();
}

} // namespace platform
