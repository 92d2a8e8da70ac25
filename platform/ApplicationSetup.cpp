#include "platform/ApplicationSetup.h"

#include "platform/ClassicStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void setUpApplication(QApplication &application)
{
    // No display name: Qt would append it to every window's title bar, and
    // the main window's caption is the version text alone.
    QApplication::setApplicationName("HEX Varnitor");
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto *translator = new QTranslator(&application);
    if (translator->load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Set once, before any widget exists, so nothing is polished twice.
    QApplication::setStyle(new ClassicStyle);
}

} // namespace platform
