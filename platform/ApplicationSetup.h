#pragma once

class QApplication;

namespace platform {

// What the program and the tests set up before the first window: the
// application title (its name, the title of boxes and file dialogs), the German locale (decimal comma) and Qt's German
// texts for the standard buttons.
void setUpApplication(QApplication &application);

} // namespace platform
