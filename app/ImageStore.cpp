/*
 * Gives range-checked access to the text arrays of the HEX lines, the program memory and the
 * EEPROM. An index outside the array brings up a warning with that index; a setter then changes
 * nothing and a getter answers "error". Code that uses the arrays directly bypasses this check.
 */
#include "app/Reader.h"

#include "platform/Dialogs.h"

namespace {

bool indexValid(int index, int size) { return index >= 0 && index < size; }

void rangeWarning(const char *format, int index)
{
    // The index replaces %1 in the format; the texts contain umlauts and are therefore read as
    // UTF-8.
    platform::warning(QString::fromUtf8(format).arg(index), platform::MsgButtons::Ok);
}

} // namespace

void TFormMain::set_HexString(int index, const std::string &text)
{
    if (!indexValid(index, HexLineMax)) {
        rangeWarning("Error: schreiben HexString Bereichsüberschreitung (%1) in set_HexString", index);
        return;
    }
    HexString[index] = text;
}

std::string TFormMain::get_HexString(int index)
{
    if (!indexValid(index, HexLineMax)) {
        rangeWarning("Error: lesen HexString Bereichsüberschreitung (%1) in get_HexString", index);
        // Callers must be ready for this text, as it is no HEX line; ParseHexLine refuses it.
        return "error";
    }
    return HexString[index];
}

void TFormMain::set_Hex_ROM(int index, const std::string &text)
{
    if (!indexValid(index, RomSize)) {
        rangeWarning("Error: schreiben HEX_ROM Bereichsüberschreitung (%1) in set_Hex_ROM", index);
        return;
    }
    Hex_ROM[index] = text;
}

std::string TFormMain::get_Hex_ROM(int index)
{
    if (!indexValid(index, RomSize)) {
        rangeWarning("Error: lesen HEX_ROM Bereichsüberschreitung (%1) in get_Hex_ROM", index);
        return "error";
    }
    return Hex_ROM[index];
}

std::string TFormMain::get_Hex_EE(int index)
{
    if (!indexValid(index, EeSize)) {
        rangeWarning("Error: lesen Hex_EE Bereichsüberschreitung (%1) in get_Hex_EE", index);
        return "error";
    }
    return Hex_EE[index];
}
