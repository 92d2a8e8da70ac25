#include "app/Reader.h"

#include "app/info/Dlg_info.h"

// A new dialog per click, so it shows the image of this moment, edits not
// yet saved included; freed when it closes.
void TFormMain::btn_infoClick()
{
    TfrmInfo dialog(this);
    dialog.exec();
}
