// The font configuration read ahead on a thread while the main thread changes
// the process locale, as the application's constructor does: the numbers of
// the configuration must still parse. A thread that cannot start leaves the
// reading to Qt.

#include "platform/FontWarmUp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <locale.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// Holds the first thread other than the arming one that takes the decimal
// point, until the arming thread has changed the process locale: the worst
// interleaving, on every run.
class LocaleSwitchAfterRead {
public:
    void arm()
    {
        std::lock_guard lock(mutex);
        owner = std::this_thread::get_id();
        armed = true;
    }

    void readDecimalPoint()
    {
        std::unique_lock lock(mutex);
        if (!armed || read || std::this_thread::get_id() == owner)
            return;
        read = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return switched; });
    }

    // If no other thread reads the decimal point in time, the locale changes anyway.
    void switchTo(const char *locale)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return read; });
        setlocale(LC_ALL, locale);
        switched = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id owner;
    bool armed = false;
    bool read = false;
    bool switched = false;
};

// Made at its first use and never destroyed: libraries may take the decimal
// point before this file's statics are constructed or after they are gone.
LocaleSwitchAfterRead &interleaving()
{
    static auto *const instance = new LocaleSwitchAfterRead;
    return *instance;
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A locale whose decimal point is a comma, built from sources of its own so
// that no installed locale is needed: ASCII and LC_NUMERIC alone.
bool buildCommaLocale(const QString &folder)
{
    QByteArray charmap =
        "<escape_char> /\n<code_set_name> ASCII-COMMA\n<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n";
    for (int code = 0; code < 128; ++code)
        charmap += QString::asprintf("<U%04X> /x%02x\n", code, code).toLatin1();
    charmap += "END CHARMAP\n";
    const QByteArray numeric =
        "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
    if (!writeFile(folder + "/comma.charmap", charmap) || !writeFile(folder + "/comma.src", numeric) ||
        !QDir().mkpath(folder + "/locales"))
        return false;
    // The categories left undefined only warn; -c writes the locale all the same.
    QProcess localedef;
    localedef.start("localedef", {"-c", "-i", folder + "/comma.src", "-f", folder + "/comma.charmap",
                                  folder + "/locales/comma"});
    localedef.waitForFinished();
    return QFile::exists(folder + "/locales/comma/LC_NUMERIC");
}

// Runs in a process of its own: the test's application has read the system's
// configuration already, so it is put aside for one holding a single number.
[[noreturn]] void readConfigurationWhileTheLocaleChanges(const QString &folder)
{
    setenv("LOCPATH", QFile::encodeName(folder + "/locales").constData(), 1);
    setenv("FONTCONFIG_FILE", QFile::encodeName(folder + "/fonts.conf").constData(), 1);
    setlocale(LC_ALL, "C");
    FcFini();
    interleaving().arm();
    {
        platform::FontWarmUp fonts;
        interleaving().switchTo("comma");
        fonts.wait();
    }
    setlocale(LC_ALL, "C");
    FcPattern *pattern = FcPatternCreate();
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    double size = 0;
    const bool parsed = FcPatternGetDouble(pattern, FC_SIZE, 0, &size) == FcResultMatch && size == 1.5;
    std::fputs(parsed ? "size 1.5 set\n" : "size rule dropped\n", stderr);
    _exit(parsed ? 0 : 1);
}

// Set on a thread, makes the next thread it starts fail to start, as a system
// at its limit of threads does.
thread_local bool refuseNextThread = false;

} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *),
                              void *argument) noexcept
{
    static const auto real = reinterpret_cast<int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *),
                                                      void *)>(dlsym(RTLD_NEXT, "pthread_create"));
    if (std::exchange(refuseNextThread, false))
        return EAGAIN;
    return real(thread, attributes, start, argument);
}

// fontconfig takes the decimal point from localeconv() before it parses with
// strtod; this one lets the test change the locale between the two.
extern "C" lconv *localeconv() noexcept
{
    static const auto real = reinterpret_cast<lconv *(*)()>(dlsym(RTLD_NEXT, "localeconv"));
    lconv *result = real();
    interleaving().readDecimalPoint();
    return result;
}

TEST(FontWarmUp, ParsesTheConfigurationsNumbersWhileTheProcessLocaleChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (!buildCommaLocale(folder.path()))
        GTEST_SKIP() << "localedef could not build a locale with a decimal comma";
    ASSERT_TRUE(
        writeFile(folder.filePath("fonts.conf"),
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  "<fontconfig><match target=\"pattern\">"
                  "<edit name=\"size\" mode=\"assign\"><double>1.5</double></edit>"
                  "</match></fontconfig>\n"));
    EXPECT_EXIT(readConfigurationWhileTheLocaleChanges(folder.path()), testing::ExitedWithCode(0),
                "size 1.5 set");
}

TEST(FontWarmUp, WithoutAThreadTheProgramStartsWithoutTheWarmUp)
{
    refuseNextThread = true;
    EXPECT_NO_THROW({
        platform::FontWarmUp fonts;
        fonts.wait();
    });
    EXPECT_FALSE(refuseNextThread) << "no thread was asked for";
}
