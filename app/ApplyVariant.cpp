#include "app/Reader.h"

// TODO: being written.
void TFormMain::DetectVariantId() {}
void TFormMain::DetectAddressFormat() {}
void TFormMain::ApplyVariant() {}
