#include "app/Reader.h"
#include "app/info/Dlg_info.h"
#include "platform/ApplicationSetup.h"
#include "platform/Dialogs.h"
#include "platform/FontWarmUp.h"
#include "platform/GuardedApplication.h"
#include "platform/PlatformError.h"

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    // Before the application: its connection to the display is the time the
    // font configuration is read in. The window's first text needs it.
    platform::FontWarmUp fonts;
    platform::GuardedApplication application(argc, argv);
    platform::setUpApplication(application);
    fonts.wait();
    try {
        // A file named on the command line is loaded before the window shows;
        // if it cannot be read, the window is never shown and the program ends.
        auto window = std::make_unique<TFormMain>(nullptr, application.arguments().value(1));
        std::unique_ptr<TfrmInfo> info(frmInfo = new TfrmInfo(nullptr));
        window->show();
        application.exec();
        frmInfo = nullptr;
    } catch (const std::exception &error) {
        FormMain = nullptr;
        platform::showException(platform::exceptionMessage(error));
    }
    return 0;
}
