#pragma once

class QApplication;

namespace platform {

// What the program and the tests set up before the first window: the
// application title (its name, the title of boxes and file dialogs), the
// German locale (decimal comma), Qt's German texts for the standard buttons
// and the style.
void setUpApplication(QApplication &application);

} // namespace platform
