// The Intel HEX reader and writer of the image: one line into Hex_ROM,
// Hex_EE, IdText and ConfigText, and the whole image back into HexString.

#include "app/Reader.h"

#include "core/HexRecord.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {

constexpr int RomLastIndex = 0x1FFF; // program memory ends at byte 0x1FFF
constexpr int EeRecordBase = 0x4200;
constexpr int RomBytesPerRecord = 16;
constexpr int EeWordsPerRecord = 8;

const char *const kChecksumProblem = "Problem bei der Checksummen-Berechnung";

// The text a never-loaded entry stands for: the blank word 0x3FFF, the
// erased EEPROM byte.
std::string romBlank(int index) { return index % 2 == 0 ? "FF" : "3F"; }
const std::string eeBlank = "FF";

std::string orBlank(const std::string &entry, const std::string &blank) { return entry.empty() ? blank : entry; }

} // namespace

bool TFormMain::ParseHexLine(const std::string &line)
{
    const HexRecord record = decodeHexRecord(line);
    switch (record.kind) {
    case HexRecordKind::Error:
        platform::plainMessage(hexRecordMessage(record, HexMessageStyle::Reader));
        return false;
    case HexRecordKind::ProgramMemory:
        for (int k = 0; k < record.count(); ++k) {
            const int index = record.start + k;
            Hex_ROM[index] = record.dataByte(k);
            RomMaxIndex = std::max(RomMaxIndex, index);
        }
        return true;
    case HexRecordKind::Id:
        IdText = record.idText();
        if (!IdText.empty())
            IdFound = true;
        return true;
    case HexRecordKind::Config:
        ConfigText = record.configText();
        ConfigFound = true;
        return true;
    case HexRecordKind::Eeprom:
        for (int k = 0; k < record.count(); ++k) {
            const int index = record.start + k;
            Hex_EE[index] = record.eepromByte(k);
            EeMaxIndex = std::max(EeMaxIndex, index);
        }
        return true;
    case HexRecordKind::OtherId:
    case HexRecordKind::EndOfFile:
    case HexRecordKind::ExtendedLinear:
    case HexRecordKind::StartLinear:
        return true;
    }
    return false;
}

std::string TFormMain::HexChecksum(const std::string &body)
{
    const std::string checksum = hexRecordChecksum(body);
    if (checksum.empty()) {
        platform::warning(kChecksumProblem, platform::MsgButtons::Cancel);
        return "error";
    }
    return checksum;
}

int TFormMain::BuildHexLines()
{
    for (std::string &line : HexString)
        line.clear();
    int count = 0;
    const auto addLine = [&](const std::string &line) { HexString[static_cast<std::size_t>(count++)] = line; };
    // One data record; false (after the warning) when it cannot be built.
    const auto emitRecord = [&](int byteCount, int address, const std::string &data) {
        if (byteCount > 255 || data.size() % 2 != 0) {
            platform::warning(kChecksumProblem, platform::MsgButtons::Cancel);
            return false;
        }
        const std::string body = HexByteText[static_cast<std::size_t>(byteCount)]
                                 + HexByteText[static_cast<std::size_t>(address / 256)]
                                 + HexByteText[static_cast<std::size_t>(address % 256)] + "00" + data;
        const std::string checksum = HexChecksum(body);
        if (checksum == "error")
            return false;
        addLine(":" + body + checksum);
        return true;
    };

    addLine(":020000040000FA");

    // Program memory up to the last loaded byte, or further where an edit
    // changed a byte beyond it, but never past program memory's end: bytes
    // there would come back refused.
    int romEnd = std::clamp(RomMaxIndex, 0, RomLastIndex);
    for (int i = RomLastIndex; i > romEnd; --i) {
        if (!Hex_ROM[static_cast<std::size_t>(i)].empty() && Hex_ROM[static_cast<std::size_t>(i)] != romBlank(i)) {
            romEnd = i;
            break;
        }
    }
    for (int first = 0; first <= romEnd; first += RomBytesPerRecord) {
        const int last = std::min(first + RomBytesPerRecord - 1, romEnd);
        std::string data;
        for (int i = first; i <= last; ++i)
            data += orBlank(Hex_ROM[static_cast<std::size_t>(i)], romBlank(i));
        if (!emitRecord(last - first + 1, first, data))
            return 0;
    }

    // One ID word per ID character, at most four; none without an ID, so a
    // file without ID record stays without one.
    const std::string id = IdText.substr(0, 4);
    if (!id.empty()) {
        std::string data;
        for (char digit : id)
            data += std::string("0") + digit + "00";
        if (!emitRecord(2 * static_cast<int>(id.size()), 0x4000, data))
            return 0;
    }

    // None when the loaded file had none and the user did not take the
    // default, as a file without ID record is written without one.
    if (!ConfigOmitted && !emitRecord(static_cast<int>(ConfigText.size() / 2), 0x400E, ConfigText))
        return 0;

    int eeEnd = std::clamp(EeMaxIndex, 0, EeSize - 1);
    for (int i = EeSize - 1; i > eeEnd; --i) {
        if (!Hex_EE[static_cast<std::size_t>(i)].empty() && Hex_EE[static_cast<std::size_t>(i)] != eeBlank) {
            eeEnd = i;
            break;
        }
    }
    for (int first = 0; first <= eeEnd; first += EeWordsPerRecord) {
        const int last = std::min(first + EeWordsPerRecord - 1, eeEnd);
        std::string data;
        for (int i = first; i <= last; ++i)
            data += orBlank(Hex_EE[static_cast<std::size_t>(i)], eeBlank) + "00";
        if (!emitRecord(2 * (last - first + 1), EeRecordBase + 2 * first, data))
            return 0;
    }

    addLine(":00000001FF");
    return count;
}
