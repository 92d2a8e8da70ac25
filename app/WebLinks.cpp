#include "app/Reader.h"

#include "platform/Dialogs.h"

// The shell's answer was never looked at: without a browser nothing is said.
void TFormMain::btn_gowebClick() { platform::openWebAddress(QString::fromStdString(VariantUrl)); }

// The logo opens the home page: the documentation base address alone.
void TFormMain::gointoweb() { platform::openWebAddress(QString::fromStdString(DocumentationBase)); }
