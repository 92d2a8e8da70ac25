#include "app/info/Dlg_info.h"

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner) {}
