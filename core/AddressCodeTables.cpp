#include "core/AddressCodeTables.h"

// TODO(tables): filled by the code-table work in progress.
std::array<std::string, 350> buildMotorolaTurnoutCode() { return {}; }
std::array<std::string, 350> buildMotorolaAddressCode() { return {}; }
std::array<std::string, 2100> buildDccTurnoutCode() { return {}; }
