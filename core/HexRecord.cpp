/*
 * Cuts one HEX line into its fixed fields, picks the record kind from the type text and, for data,
 * from the high address byte, and returns a struct that keeps the line itself. The accessors cut
 * data out of that stored line on demand, so they depend on the kind and length settled during
 * decoding. Every refusal passes through one helper, and the message builder quotes the raw field
 * texts. The checksum functions work the other way, from a body to a finished line.
 */
#include "core/HexRecord.h"

#include "core/HexConverter.h"

namespace {

// The characters at 1-based positions from..from+length-1, as far as the
// line reaches.
std::string field(const std::string &line, std::size_t from, std::size_t length)
{
    // Position 0 would wrap around in from - 1, and substr throws when its start lies past the
    // end; both cases give an empty text instead.
    if (from < 1 || from > line.size())
        return {};
    return line.substr(from - 1, length);
}

// Keeps the line and field texts for the message, but resets start, which decodeData may already
// have set before it refuses.
HexRecord refused(HexRecord record, HexRecordError error)
{
    record.kind = HexRecordKind::Error;
    record.error = error;
    record.start = 0;
    return record;
}

bool holdsAllData(const HexRecord &record)
{
    // The 9 characters are the colon and four two-digit fields; the checksum is not counted. A
    // RECLEN of 16 needs at least 9 + 32 = 41 characters.
    return record.line.size() >= 9 + 2 * static_cast<std::size_t>(record.reclen);
}

HexRecord decodeData(HexRecord record)
{
    if (record.high <= 0x1F) {
        record.kind = HexRecordKind::ProgramMemory;
        // The largest start is 0x1F * 256 + 0xFF = 8191, so even 255 data bytes end at index 8445.
        record.start = record.high * 256 + record.low;
    } else if (record.high == 0x40) {
        if (record.low == 0x00) {
            record.kind = HexRecordKind::Id;
        } else if (record.low == 0x0E) {
            record.kind = HexRecordKind::Config;
        } else {
            // Returns before the length test below, so a short line of this kind is still
            // accepted.
            record.kind = HexRecordKind::OtherId; // ignored as a whole, data unread
            return record;
        }
    } else if (record.high == 0x42 || record.high == 0x43) {
        record.kind = HexRecordKind::Eeprom;
        // Each EEPROM byte occupies a two-byte word, hence the halving: 0x4310 gives 128 + 8 =
        // 136. With RECLEN 16, 0x43F0 gives 248 + 8 = 256 and just fits.
        record.start = (record.high == 0x43 ? 128 : 0) + record.low / 2;
        // Hex_EE ends at 0x43FF: a record running past it lies outside the map.
        if (record.start + record.reclen / 2 > 256)
            return refused(record, HexRecordError::E201);
    } else {
        return refused(record, HexRecordError::E201);
    }
    // The missing characters would have to be invented; refuse the line.
    if (!holdsAllData(record))
        return refused(record, HexRecordError::E206);
    return record;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

HexRecord decodeHexRecord(const std::string &line)
{
    HexRecord record;
    record.line = line;
    record.reclenText = field(line, 2, 2);
    record.highText = field(line, 4, 2);
    record.lowText = field(line, 6, 2);
    record.rectypText = field(line, 8, 2);
    record.reclen = hexConverter.HexByteToInt(record.reclenText);
    record.high = hexConverter.HexByteToInt(record.highText);
    record.low = hexConverter.HexByteToInt(record.lowText);

    const std::string &type = record.rectypText;
    // The type is compared as text because the converter gives a value for every pair, so junk
    // could pass as a valid type.
    if (type == "00")
        return decodeData(record);
    if (type == "01") {
        if (line != ":00000001FF")
            return refused(record, HexRecordError::E202);
        record.kind = HexRecordKind::EndOfFile;
        return record;
    }
    if (type == "02")
        return refused(record, HexRecordError::E203);
    if (type == "03")
        return refused(record, HexRecordError::E204);
    if (type == "04") {
        if (line != ":020000040000FA")
            return refused(record, HexRecordError::E205);
        record.kind = HexRecordKind::ExtendedLinear;
        return record;
    }
    if (type == "05") {
        record.kind = HexRecordKind::StartLinear;
        return record;
    }
    return refused(record, HexRecordError::E206);
}

int HexRecord::count() const
{
    switch (kind) {
    case HexRecordKind::ProgramMemory:
        return reclen;
    case HexRecordKind::Eeprom:
    case HexRecordKind::Id:
        return reclen / 2;
    default:
        // Config also lands here; its size comes from reclen in configText.
        return 0;
    }
}

std::string HexRecord::dataByte(int k) const { return field(line, 10 + 2 * static_cast<std::size_t>(k), 2); }

// Steps four characters per word and skips the high byte: word 1 starts at position 14.
std::string HexRecord::eepromByte(int k) const { return field(line, 10 + 4 * static_cast<std::size_t>(k), 2); }

std::string HexRecord::idText() const
{
    std::string text;
    // Takes the second digit of each low byte, so the data "0100020003000400" gives "1234".
    for (int k = 0; k < reclen / 2; ++k)
        text += field(line, 11 + 4 * static_cast<std::size_t>(k), 1);
    return text;
}

std::string HexRecord::configText() const { return field(line, 10, 2 * static_cast<std::size_t>(reclen)); }

QString hexRecordMessage(const HexRecord &record, HexMessageStyle style)
{
    const char *head = nullptr;
    switch (record.error) {
    case HexRecordError::None:
        return {};
    case HexRecordError::E201:
        head = "E201: Unerwartete Zeile:";
        break;
    case HexRecordError::E202:
        head = "E202: Unerwarteter End File Record:";
        break;
    case HexRecordError::E203:
        head = "E203: Unerwartete Zeile im File:";
        break;
    case HexRecordError::E204:
        head = "E204: Unerwartete Zeile im File:";
        break;
    case HexRecordError::E205:
        head = "E205: Unerwarteter Extendet Linear Address Record:";
        break;
    case HexRecordError::E206:
        head = "E206: Unerwartete Zeile im File:";
        break;
    }
    const bool identifier = record.error == HexRecordError::E206 && style == HexMessageStyle::Reader;
    // Latin-1 maps every byte to one character, so junk in a line can still be shown.
    const auto text = [](const std::string &s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); };
    // Every well-formed record fits whole; a longer junk line would take
    // seconds to lay out and make a box larger than the screen.
    const std::string &line = record.line;
    const QString quoted = line.size() <= HexMessageQuoteMax
        ? text(line)
        : text(line.substr(0, HexMessageQuoteMax)) + QStringLiteral("...");
    return QString::fromLatin1(head) + u'\n' + quoted + QStringLiteral("\n\nRECLEN (Identifier 1): ")
        + text(record.reclenText) + QStringLiteral("\nLOAD OFFSET (Identifier 2): ") + text(record.highText) + u' '
        + text(record.lowText)
        + (identifier ? QStringLiteral("\nRECTYP (Identifier 3): ") : QStringLiteral("\nRECTYP (Identifies 3): "))
        + text(record.rectypText);
}

std::string hexRecordChecksum(const std::string &body)
{
    int sum = 0;
    // An empty body skips the loop and gives "00", not the empty text that signals failure.
    for (std::size_t i = 0; i + 1 < body.size(); i += 2) {
        const int high = hexDigit(body[i]);
        const int low = hexDigit(body[i + 1]);
        if (high < 0 || low < 0)
            return {};
        sum += high * 16 + low;
    }
    static const char digits[] = "0123456789ABCDEF";
    // The outer modulo turns 256 into 0 when the sum is a multiple of 256. Body "00000001" sums to
    // 1 and gives 255, "FF".
    const int checksum = (256 - sum % 256) % 256;
    return {digits[checksum / 16], digits[checksum % 16]};
}

std::string hexRecordLine(const std::string &body)
{
    const std::string checksum = hexRecordChecksum(body);
    return checksum.empty() ? std::string() : ":" + body + checksum;
}
