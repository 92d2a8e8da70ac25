// Starts like the program (application set-up, the window with the file named
// on the command line, the info dialog, show) and ends after the first pass
// of the event loop: for profiling the start, e.g.
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind build/bench/window_once FILE

#include "app/Reader.h"
#include "app/info/Dlg_info.h"
#include "platform/ApplicationSetup.h"
#include "platform/FontWarmUp.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    platform::FontWarmUp fonts;
    QApplication application(argc, argv);
    platform::setUpApplication(application);
    fonts.wait();
    auto window = std::make_unique<TFormMain>(nullptr, application.arguments().value(1));
    std::unique_ptr<TfrmInfo> info(frmInfo = new TfrmInfo(nullptr));
    window->show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    application.exec();
    frmInfo = nullptr;
    return 0;
}
