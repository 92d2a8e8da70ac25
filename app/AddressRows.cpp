#include "app/Reader.h"

// TODO: being written.
int TFormMain::RowSlot(int row) { return row; }
void TFormMain::DecodeRows() {}
bool TFormMain::CheckRows() { return true; }
void TFormMain::EncodeRows() {}
void TFormMain::btn_RGClick(QObject *) {}
void TFormMain::ColorRows() {}
void TFormMain::SetMotorolaLimits() {}
void TFormMain::SetDccLimits() {}
void TFormMain::ArrangeRows(int, int) {}
