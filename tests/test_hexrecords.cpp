/*
 * Checks how an Intel HEX image is decoded, loaded and written again. decodeHexRecord classifies
 * one line, ParseHexLine stores an accepted one in the window's byte texts or shows a message box,
 * and BuildHexLines turns those texts back into records. Program memory has one text per byte,
 * while the EEPROM has one per word, taken from the word's low byte. The reader and writer
 * fixtures start from a blank image, and HexWriterBeforeLoad deliberately does not. Tests that
 * expect a box queue its answer before the call that shows it.
 */
#include "core/HexRecord.h"
#include "support/ImageFixtures.h"
#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include <algorithm>
#include <string>
#include <vector>

using platform::MsgButton;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The 0 is the record type for data. The builder supplies the length and checksum, so expected
// lines need only address and bytes.
std::string rec(int address, const std::vector<std::uint8_t> &data) { return HexBuilder::record(address, 0, data); }

// The blank fill of n program bytes from byte address first.
std::vector<std::uint8_t> blankRom(int first, int n)
{
    std::vector<std::uint8_t> bytes;
    // A blank word is 0x3FFF, stored low byte first: even addresses hold 0xFF and odd ones 0x3F.
    // Parity is taken from the absolute address, so a run may start anywhere.
    for (int i = first; i < first + n; ++i)
        bytes.push_back(i % 2 == 0 ? 0xFF : 0x3F);
    return bytes;
}

// The upper address half is zero here. The bytes sum to 0x02 + 0x04 = 0x06, so the checksum is
// 0x100 - 0x06 = 0xFA.
const std::string kExtended = ":020000040000FA";
const std::string kEnd = ":00000001FF";

} // namespace

// --- the pure decoder -------------------------------------------------------

TEST(HexRecordDecoder, ClassifiesByRecordTypeAndAddressMap)
{
    struct Case {
        std::string line;
        HexRecordKind kind;
        HexRecordError error;
        // The unit depends on the kind: a byte address for program memory, a word index for the
        // EEPROM, and 0 for the others.
        int start;
    };
    // Program records start below 0x2000, and EEPROM words lie from 0x4200 to 0x43FF with start =
    // (address - 0x4200) / 2, so 0x4210 and 0x4211 both give 8. Data records need no checksum to
    // be accepted, and a wrong one does not matter. The end record and the extended address record
    // must match their text exactly, so a trailing blank is enough to refuse them.
    const std::vector<Case> cases = {
        {":0400100012345678", HexRecordKind::ProgramMemory, HexRecordError::None, 0x0010},
        {":021FFE001234", HexRecordKind::ProgramMemory, HexRecordError::None, 0x1FFE},
        {":084000000100020003000400", HexRecordKind::Id, HexRecordError::None, 0},
        {":02400E00CC01", HexRecordKind::Config, HexRecordError::None, 0},
        {":024008001234", HexRecordKind::OtherId, HexRecordError::None, 0},
        {":02400200", HexRecordKind::OtherId, HexRecordError::None, 0}, // ignored whole, not measured
        {":0442100012003400", HexRecordKind::Eeprom, HexRecordError::None, 8},
        {":0442110012003400", HexRecordKind::Eeprom, HexRecordError::None, 8}, // odd low byte halved down
        {":0443000012003400", HexRecordKind::Eeprom, HexRecordError::None, 128},
        {":1043F000" + std::string(32, '0'), HexRecordKind::Eeprom, HexRecordError::None, 248}, // ends at 0x43FF
        {":00000001FF", HexRecordKind::EndOfFile, HexRecordError::None, 0},
        {":020000040000FA", HexRecordKind::ExtendedLinear, HexRecordError::None, 0},
        {":04000005000000CD2A", HexRecordKind::StartLinear, HexRecordError::None, 0},
        {":0220000012349A", HexRecordKind::Error, HexRecordError::E201, 0},
        {":023F00001234", HexRecordKind::Error, HexRecordError::E201, 0},
        {":024100001234", HexRecordKind::Error, HexRecordError::E201, 0},
        {":024400001234", HexRecordKind::Error, HexRecordError::E201, 0},
        {":1243F000" + std::string(36, '0'), HexRecordKind::Error, HexRecordError::E201, 0}, // past 0x43FF
        {":00000001FF ", HexRecordKind::Error, HexRecordError::E202, 0},
        {":00000001FE", HexRecordKind::Error, HexRecordError::E202, 0},
        {":020000021000EC", HexRecordKind::Error, HexRecordError::E203, 0},
        {":0400000300003800C1", HexRecordKind::Error, HexRecordError::E204, 0},
        {":020000040001F9", HexRecordKind::Error, HexRecordError::E205, 0},
        {":020000040000FA ", HexRecordKind::Error, HexRecordError::E205, 0},
        {":02000006000000", HexRecordKind::Error, HexRecordError::E206, 0},
        {":0000000", HexRecordKind::Error, HexRecordError::E206, 0},
        {"error", HexRecordKind::Error, HexRecordError::E206, 0},
        {":0400100012345", HexRecordKind::Error, HexRecordError::E206, 0},      // one character short
        {":0840000001000200030", HexRecordKind::Error, HexRecordError::E206, 0}, // ID words cut off
        {":04420000120034", HexRecordKind::Error, HexRecordError::E206, 0},
    };
    for (const Case &c : cases) {
        const HexRecord record = decodeHexRecord(c.line);
        EXPECT_EQ(record.kind, c.kind) << c.line;
        EXPECT_EQ(record.error, c.error) << c.line;
        EXPECT_EQ(record.start, c.start) << c.line;
        EXPECT_EQ(record.accepted(), c.error == HexRecordError::None) << c.line;
    }
}

TEST(HexRecordDecoder, FieldsAndDataAsTheyStandInTheLine)
{
    // The length byte promises three data bytes; the final 00 is the checksum and is not part of
    // the data.
    const HexRecord rom = decodeHexRecord(":0300100012ZZ5600");
    EXPECT_EQ(rom.reclenText, "03");
    EXPECT_EQ(rom.highText, "00");
    EXPECT_EQ(rom.lowText, "10");
    EXPECT_EQ(rom.rectypText, "00");
    EXPECT_EQ(rom.reclen, 3);
    EXPECT_EQ(rom.count(), 3);
    EXPECT_EQ(rom.dataByte(0), "12");
    EXPECT_EQ(rom.dataByte(1), "ZZ"); // copied, not converted
    EXPECT_EQ(rom.dataByte(2), "56");

    const HexRecord id = decodeHexRecord(":08400000010F1A0003B00400");
    EXPECT_EQ(id.idText(), "1A34"); // the second digit of each word's low byte
    // One data byte holds no whole word, so there is no character to take.
    EXPECT_EQ(decodeHexRecord(":01400000").idText(), "");

    const HexRecord config = decodeHexRecord(":02400E00CC01F3");
    EXPECT_EQ(config.configText(), "CC01");

    // 0x4302 - 0x4200 = 0x102, halved gives word 129. For the EEPROM count() is in words, so 6
    // bytes give 3, whereas the program record above counts bytes.
    const HexRecord ee = decodeHexRecord(":06430200A1B2C3D4E5F6");
    EXPECT_EQ(ee.count(), 3);
    EXPECT_EQ(ee.start, 129);
    EXPECT_EQ(ee.eepromByte(0), "A1");
    EXPECT_EQ(ee.eepromByte(1), "C3"); // the high byte B2 is skipped
    EXPECT_EQ(ee.eepromByte(2), "E5");

    // The fields are cut at fixed positions after the first character, whatever that is. A line
    // that ends early gives shorter or empty fields, which lets the E206 message still be built.
    const HexRecord shortLine = decodeHexRecord("error");
    EXPECT_EQ(shortLine.reclenText, "rr");
    EXPECT_EQ(shortLine.highText, "or");
    EXPECT_EQ(shortLine.lowText, "");
    EXPECT_EQ(shortLine.rectypText, "");
}

TEST(HexRecordDecoder, MessageTextsOfEveryError)
{
    struct Case {
        std::string line;
        const char *reader;
    };
    const std::vector<Case> cases = {
        {":0220000012349A", "E201: Unerwartete Zeile:\n:0220000012349A\n\nRECLEN (Identifier 1): 02\n"
                            "LOAD OFFSET (Identifier 2): 20 00\nRECTYP (Identifies 3): 00"},
        {":00000001FE", "E202: Unerwarteter End File Record:\n:00000001FE\n\nRECLEN (Identifier 1): 00\n"
                        "LOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 01"},
        {":020000021000EC", "E203: Unerwartete Zeile im File:\n:020000021000EC\n\nRECLEN (Identifier 1): 02\n"
                            "LOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 02"},
        {":0400000300003800C1", "E204: Unerwartete Zeile im File:\n:0400000300003800C1\n\nRECLEN (Identifier 1): 04\n"
                                "LOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 03"},
        {":020000040001F9", "E205: Unerwarteter Extendet Linear Address Record:\n:020000040001F9\n\n"
                            "RECLEN (Identifier 1): 02\nLOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 04"},
        {":1A2B3C4D", "E206: Unerwartete Zeile im File:\n:1A2B3C4D\n\nRECLEN (Identifier 1): 1A\n"
                      "LOAD OFFSET (Identifier 2): 2B 3C\nRECTYP (Identifier 3): 4D"},
        {"error", "E206: Unerwartete Zeile im File:\nerror\n\nRECLEN (Identifier 1): rr\n"
                  "LOAD OFFSET (Identifier 2): or \nRECTYP (Identifier 3): "},
    };
    for (const Case &c : cases) {
        const HexRecord record = decodeHexRecord(c.line);
        const QString reader = QString::fromLatin1(c.reader);
        EXPECT_EQ(hexRecordMessage(record), reader) << c.line;
        // Reader is the default style, so both calls must give the same text.
        EXPECT_EQ(hexRecordMessage(record, HexMessageStyle::Reader), reader) << c.line;
        // The comparison's E206 reads "Identifies 3" like the others.
        QString comparison = reader;
        comparison.replace("RECTYP (Identifier 3)", "RECTYP (Identifies 3)");
        EXPECT_EQ(hexRecordMessage(record, HexMessageStyle::Comparison), comparison) << c.line;
    }
    // An accepted record has no message; the empty text is what tells it from a refused one.
    EXPECT_EQ(hexRecordMessage(decodeHexRecord(kEnd)), QString());
}

TEST(HexRecordChecksum, StandardIntelChecksum)
{
    EXPECT_EQ(hexRecordChecksum("020000040000"), "FA");
    EXPECT_EQ(hexRecordChecksum("00000001"), "FF");
    // The checksum is the two's complement of the sum's low byte: 02 + 40 + 0E + 00 + CC + 01 =
    // 0x11D, and 0x100 - 0x1D = 0xE3.
    EXPECT_EQ(hexRecordChecksum("02400E00CC01"), "E3");
    EXPECT_EQ(hexRecordChecksum("0100000000"), "FF");
    EXPECT_EQ(hexRecordChecksum("01000000FF"), "00"); // sum 256: a leading zero, not "100"
    EXPECT_EQ(hexRecordChecksum(""), "00");
    EXPECT_EQ(hexRecordChecksum("000000010"), "FF"); // odd last character ignored
    EXPECT_EQ(hexRecordChecksum("0a0000"), "F6");
    EXPECT_EQ(hexRecordChecksum("01000000ZZ"), "");
    // A blank before the digit is refused too, though a lenient number conversion would skip it
    // and read 0F.
    EXPECT_EQ(hexRecordChecksum("01000000 F"), "");
    EXPECT_EQ(hexRecordLine("020000040000"), kExtended);
    // Without a checksum there is no line at all, not even the colon.
    EXPECT_EQ(hexRecordLine("0G"), "");
}

// --- the reader -------------------------------------------------------------

class HexReader : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, since resetImage works on its window. Afterwards the
        // memory texts hold the blank fill, both maxima are 0 and the ID text is empty.
        MainWindowTest::SetUp();
        resetImage(*window);
    }
};

TEST_F(HexReader, RefusedLinesShowTheirPlainBoxAndStoreNothing)
{
    const std::vector<std::string> refused = {
        ":0220000012349A",                         // program word 0x1000: outside the map
        ":02410000123489",                         // 0x4100
        ":1243F000" + std::string(36, '1') + "00", // EEPROM running past 0x43FF
        ":00000001FF ",
        ":020000021000EC",
        ":020000030000FB", // well formed, still refused
        ":020000040001F9",
        ":02000006000000",
        ":0400100012345",  // shorter than its RECLEN
        ":04420000120034", // the EEPROM's high byte of word 1 missing
        "error",           // what the load reads past the last line
    };
    for (const std::string &line : refused) {
        SCOPED_TRACE(line);
        // auto makes copies here, so the comparisons below show whether the refused line changed
        // any byte.
        const auto rom = window->Hex_ROM;
        const auto ee = window->Hex_EE;
        // One window serves all the lines, so earlier boxes are dropped to let the size check
        // count only this line's.
        dialogs.clearRecorded();
        dialogs.answerMessage(MsgButton::Ok);

        EXPECT_FALSE(window->ParseHexLine(line));

        ASSERT_EQ(dialogs.requests().size(), 1u);
        const DialogRequest &box = dialogs.requests().front();
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.text, hexRecordMessage(decodeHexRecord(line)));
        // The comparison above would also hold if both texts were empty; the prefix rules that
        // out.
        EXPECT_TRUE(box.text.startsWith("E20"));
        EXPECT_EQ(window->Hex_ROM, rom);
        EXPECT_EQ(window->Hex_EE, ee);
        EXPECT_EQ(window->RomMaxIndex, 0);
        EXPECT_EQ(window->EeMaxIndex, 0);
        EXPECT_EQ(window->IdText, "");
        EXPECT_FALSE(window->IdFound);
        EXPECT_FALSE(window->ConfigFound);
    }
}

TEST_F(HexReader, ShortRecordBoxIsE206AndPastEepromEndIsE201)
{
    // Two answers are queued because each of the two lines shows its own box.
    dialogs.answerMessage(MsgButton::Ok).answerMessage(MsgButton::Ok);
    EXPECT_FALSE(window->ParseHexLine(":0400100012345"));
    // 0x43FE is word 255, the last one, and the record holds two words. It is refused as a whole:
    // word 255 stays blank although it would have fitted.
    EXPECT_FALSE(window->ParseHexLine(":0443FE00AA00BB00"));
    const auto texts = dialogs.messages();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "E206: Unerwartete Zeile im File:\n:0400100012345\n\nRECLEN (Identifier 1): 04\n"
                        "LOAD OFFSET (Identifier 2): 00 10\nRECTYP (Identifier 3): 00");
    EXPECT_EQ(texts[1], "E201: Unerwartete Zeile:\n:0443FE00AA00BB00\n\nRECLEN (Identifier 1): 04\n"
                        "LOAD OFFSET (Identifier 2): 43 FE\nRECTYP (Identifies 3): 00");
    EXPECT_EQ(window->Hex_EE[255], "FF");
}

TEST_F(HexReader, ProgramRecordsGoByteByByteToTheirAddress)
{
    // The four bytes go to 0x10 to 0x13, and the entries on both sides stay blank. "ZZ" is stored
    // as it stands, because loading does not check for hex digits; only the checksum calculation
    // when writing does.
    EXPECT_TRUE(window->ParseHexLine(":0400100012ZZ5678"));
    EXPECT_EQ(window->Hex_ROM[0x0F], "3F");
    EXPECT_EQ(window->Hex_ROM[0x10], "12");
    EXPECT_EQ(window->Hex_ROM[0x11], "ZZ");
    EXPECT_EQ(window->Hex_ROM[0x13], "78");
    EXPECT_EQ(window->Hex_ROM[0x14], "FF");
    // The maximum is the index of the last byte stored, not a count: 0x10 + 4 - 1 = 0x13.
    EXPECT_EQ(window->RomMaxIndex, 0x13);

    // The maximum only grows.
    EXPECT_TRUE(window->ParseHexLine(":02000000ABCD00"));
    EXPECT_EQ(window->RomMaxIndex, 0x13);
    EXPECT_EQ(window->Hex_ROM[0x00], "AB");

    // A record starting below 0x2000 is stored whole.
    EXPECT_TRUE(window->ParseHexLine(":101FF800" + std::string(32, 'A') + "00"));
    EXPECT_EQ(window->Hex_ROM[0x2007], "AA");
    EXPECT_EQ(window->RomMaxIndex, 0x2007);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(HexReader, IdRecordGivesOneCharacterPerWord)
{
    EXPECT_TRUE(window->ParseHexLine(":0840000001000200030004009E"));
    EXPECT_EQ(window->IdText, "1234");
    EXPECT_TRUE(window->IdFound);

    // Only the low digit of each word's low byte is read; the last record wins.
    EXPECT_TRUE(window->ParseHexLine(":08400000F30C1D0E35FF4A00"));
    EXPECT_EQ(window->IdText, "3D5A");

    // A record without a whole word empties the text and leaves the flag.
    EXPECT_TRUE(window->ParseHexLine(":0140000001"));
    EXPECT_EQ(window->IdText, "");
    EXPECT_TRUE(window->IdFound);
}

TEST_F(HexReader, IdRecordWithoutWordsSetsNoFlag)
{
    // The record is accepted, but IdFound is set only once at least one character was read.
    EXPECT_TRUE(window->ParseHexLine(":00400000C0"));
    EXPECT_EQ(window->IdText, "");
    EXPECT_FALSE(window->IdFound);
}

TEST_F(HexReader, ConfigRecordKeepsItsCharacters)
{
    EXPECT_TRUE(window->ParseHexLine(":02400E00CC01E3"));
    EXPECT_EQ(window->ConfigText, "CC01");
    EXPECT_TRUE(window->ConfigFound);
    // The text takes its length from the record, here four bytes and so eight characters, and
    // replaces the earlier one.
    EXPECT_TRUE(window->ParseHexLine(":04400E00843F0000"));
    EXPECT_EQ(window->ConfigText, "843F0000");
}

TEST_F(HexReader, EepromRecordsGoToTheLowBytesIndex)
{
    EXPECT_TRUE(window->ParseHexLine(":0442100012003400"));
    EXPECT_EQ(window->Hex_EE[8], "12");
    EXPECT_EQ(window->Hex_EE[9], "34");
    EXPECT_EQ(window->EeMaxIndex, 9);

    // The words are 56 78 and 78 00, so the second entry comes from the second low byte and not
    // from the 78 next to 56.
    EXPECT_TRUE(window->ParseHexLine(":0443000056787800"));
    EXPECT_EQ(window->Hex_EE[128], "56");
    EXPECT_EQ(window->Hex_EE[129], "78");
    EXPECT_EQ(window->EeMaxIndex, 129);

    // The odd address 0x4203 is halved down to word 1. The maximum stays at 129, as it only grows
    // here too.
    EXPECT_TRUE(window->ParseHexLine(":0242030099AA"));
    EXPECT_EQ(window->Hex_EE[1], "99");
    EXPECT_EQ(window->EeMaxIndex, 129);

    // 0x43FC is word 254, so two words just fit and fill the EEPROM to its last entry.
    EXPECT_TRUE(window->ParseHexLine(":0443FC00AB00CD00"));
    EXPECT_EQ(window->Hex_EE[254], "AB");
    EXPECT_EQ(window->Hex_EE[255], "CD");
    EXPECT_EQ(window->EeMaxIndex, 255);
}

TEST_F(HexReader, AcceptedRecordsWithoutEffect)
{
    const auto rom = window->Hex_ROM;
    const auto ee = window->Hex_EE;
    // In turn: an ID address that is not evaluated, a start address, an extended address of zero
    // and the end record.
    for (const std::string &line : std::vector<std::string>{":02400800123470", ":04000005000000CD2A", kExtended, kEnd}) {
        EXPECT_TRUE(window->ParseHexLine(line)) << line;
    }
    EXPECT_EQ(window->Hex_ROM, rom);
    EXPECT_EQ(window->Hex_EE, ee);
    EXPECT_FALSE(window->IdFound);
    EXPECT_FALSE(window->ConfigFound);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(HexReader, RecordsAfterTheEndRecordAreStillRead)
{
    // The end record changes no state in the window, so it does not stop the lines that follow it
    // from being stored.
    EXPECT_TRUE(parseLines(*window, {kExtended, kEnd, ":02000000ABCD84", ":02420000770045"}));
    EXPECT_EQ(window->Hex_ROM[1], "CD");
    EXPECT_EQ(window->Hex_EE[0], "77");
}

// --- the checksum -----------------------------------------------------------

using HexChecksumTest = MainWindowTest;

TEST_F(HexChecksumTest, TwoDigitsOrTheWarningAndError)
{
    EXPECT_EQ(window->HexChecksum("020000040000"), "FA");
    // 0x10 + 16 * 0xFF = 0x1000, whose low byte is 0. The complement must then be "00", with both
    // digits.
    EXPECT_EQ(window->HexChecksum("10000000" + std::string(32, 'F')), "00");
    EXPECT_EQ(window->HexChecksum("1000100001010101010101010101010101010101"), "D0");
    EXPECT_TRUE(dialogs.requests().empty());

    dialogs.answerMessage(MsgButton::Cancel);
    // Callers get the word "error" here, where hexRecordChecksum answers an empty text, and the
    // user sees a warning that offers only Cancel.
    EXPECT_EQ(window->HexChecksum("01000000G0"), "error");
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs.requests()[0].buttons, MsgButtons::Cancel);
    EXPECT_EQ(dialogs.requests()[0].text, "Problem bei der Checksummen-Berechnung");
}

// --- the writer -------------------------------------------------------------

class HexWriter : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        resetImage(*window);
        // Nothing is loaded in this fixture, so the ID and config texts are given by hand to make
        // the writer produce both records.
        window->IdText = "1354";
        window->ConfigText = "CC01";
    }

    // Each ID character becomes one word: the digit in the low byte and zero in the high byte. The
    // config bytes below follow the order of their text.
    const std::string idRecord = rec(0x4000, {0x01, 0x00, 0x03, 0x00, 0x05, 0x00, 0x04, 0x00});
    const std::string configRecord = rec(0x400E, {0xCC, 0x01});
};

TEST_F(HexWriter, BlankImageGivesTheSingleByteAndSingleWordRecords)
{
    // A leftover far beyond the new lines shows that the writer clears the whole array, not just
    // the slots it fills.
    window->HexString[1000] = "left over";
    const auto lines = buildLines(*window);
    // With both maxima at 0 the writer still puts out index 0: one program byte FF, whose checksum
    // is 00 because 01 + FF = 0x100, and one EEPROM word FF 00.
    EXPECT_EQ(lines, (std::vector<std::string>{kExtended, ":01000000FF00", idRecord, configRecord,
                                               rec(0x4200, {0xFF, 0x00}), kEnd}));
    EXPECT_EQ(window->HexString[6], "");
    EXPECT_EQ(window->HexString[1000], "");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(HexWriter, ProgramMemoryInSixteenByteRecordsHolesFilledBlank)
{
    ASSERT_TRUE(parseLines(*window, {rec(0x0000, {0x83, 0x16}), rec(0x0040, {0x01, 0x30, 0x02, 0x31})}));
    // Set again after loading, so that the ID and config lines checked below do not depend on what
    // the load does to these texts.
    window->IdText = "1354";
    window->ConfigText = "CC01";
    EXPECT_EQ(window->RomMaxIndex, 0x43);

    const auto lines = buildLines(*window);
    // The extended address record, five program records, ID, config, one EEPROM record and the
    // end. Indexes 0 to 0x43 are 68 bytes, which makes four full records and one of 4 bytes.
    ASSERT_EQ(lines.size(), 1u + 5 + 1 + 1 + 1 + 1);
    std::vector<std::uint8_t> first = blankRom(0, 16);
    first[0] = 0x83;
    first[1] = 0x16;
    EXPECT_EQ(lines[1], rec(0x0000, first));
    EXPECT_EQ(lines[2], rec(0x0010, blankRom(0x10, 16)));
    EXPECT_EQ(lines[3], rec(0x0020, blankRom(0x20, 16)));
    EXPECT_EQ(lines[4], rec(0x0030, blankRom(0x30, 16)));
    EXPECT_EQ(lines[5], rec(0x0040, {0x01, 0x30, 0x02, 0x31})); // the remaining 4 bytes
    EXPECT_EQ(lines[6], idRecord);
    EXPECT_EQ(lines[7], configRecord);
}

TEST_F(HexWriter, EepromInEightWordRecordsTheLastOneShort)
{
    // 21 words give records of 8, 8 and 5. The values start at A0, so a word that lands in the
    // wrong place shows up.
    for (int i = 0; i <= 20; ++i)
        putEe(*window, i, window->HexByteText[static_cast<std::size_t>(i + 0xA0)]);
    const auto lines = buildLines(*window);
    ASSERT_EQ(lines.size(), 1u + 1 + 1 + 1 + 3 + 1);
    const auto words = [](int first, int n) {
        std::vector<std::uint8_t> data;
        for (int i = first; i < first + n; ++i) {
            data.push_back(static_cast<std::uint8_t>(i + 0xA0));
            data.push_back(0x00);
        }
        return data;
    };
    EXPECT_EQ(lines[4], rec(0x4200, words(0, 8)));
    EXPECT_EQ(lines[5], rec(0x4210, words(8, 8)));
    EXPECT_EQ(lines[6], rec(0x4220, words(16, 5)));
    // The length counts bytes, so 5 words are 0A, and word 16 lies at 0x4200 + 2 * 16 = 0x4220.
    EXPECT_EQ(lines[6].substr(0, 9), ":0A422000");
    EXPECT_EQ(lines[7], kEnd);
}

TEST_F(HexWriter, FullImageHasEveryRecordInOrder)
{
    // Both values equal the blank fill, so it is the raised maxima and not the content that make
    // the writer put out everything.
    putRom(*window, 0x1FFF, "3F");
    putEe(*window, 255, "FF");
    const auto lines = buildLines(*window);
    // 0x2000 bytes / 16 = 512 program records, and 256 words / 8 = 32 EEPROM records. Index 0 is
    // the extended address record, so lines[512] is the last program record.
    ASSERT_EQ(lines.size(), 1u + 512 + 1 + 1 + 32 + 1);
    EXPECT_EQ(lines[512], rec(0x1FF0, blankRom(0x1FF0, 16)));
    EXPECT_EQ(lines[513], idRecord);
    EXPECT_EQ(lines[514], configRecord);
    EXPECT_EQ(lines[515].substr(0, 9), ":10420000");
    EXPECT_EQ(lines[546].substr(0, 9), ":1043F000");
    EXPECT_EQ(lines.back(), kEnd);
    for (const std::string &line : lines)
        EXPECT_TRUE(recordSound(line)) << line;
}

TEST_F(HexWriter, ChecksumFailureStopsAndAnswersZero)
{
    // A data character that is no hex digit loads without complaint.
    ASSERT_TRUE(parseLines(*window, {rec(0x0000, std::vector<std::uint8_t>(48, 0x00))}));
    // 0x25 lies in the third record, 0x20 to 0x2F, so two good records come before the failure.
    window->Hex_ROM[0x25] = "0G";
    window->ConfigText = "CC01";
    dialogs.answerMessage(MsgButton::Cancel);

    // Called directly instead of through buildLines, to see the 0 that reports the failure.
    EXPECT_EQ(window->BuildHexLines(), 0);

    EXPECT_EQ(dialogs.messages(), std::vector<QString>{"Problem bei der Checksummen-Berechnung"});
    EXPECT_EQ(dialogs.requests()[0].buttons, MsgButtons::Cancel);
    // The lines before the bad record stay.
    EXPECT_EQ(window->HexString[0], kExtended);
    EXPECT_EQ(window->HexString[1], rec(0x0000, std::vector<std::uint8_t>(16, 0x00)));
    EXPECT_EQ(window->HexString[2], rec(0x0010, std::vector<std::uint8_t>(16, 0x00)));
    // The failed record leaves its slot empty instead of a partial line.
    EXPECT_EQ(window->HexString[3], "");
}

TEST_F(HexWriter, IdTextShorterThanFourWritesOneWordPerCharacter)
{
    struct Case {
        std::string id;
        std::vector<std::string> idLines;
    };
    const std::vector<Case> cases = {
        {"12", {rec(0x4000, {0x01, 0x00, 0x02, 0x00})}},
        {"7", {rec(0x4000, {0x07, 0x00})}},
        {"", {}}, // no ID record, as the file had none
        {"123456", {rec(0x4000, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00})}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        window->IdText = c.id;
        // The lines after the ID move up when it is missing, so the whole list is built for each
        // case.
        std::vector<std::string> expected{kExtended, ":01000000FF00"};
        expected.insert(expected.end(), c.idLines.begin(), c.idLines.end());
        expected.insert(expected.end(), {configRecord, rec(0x4200, {0xFF, 0x00}), kEnd});
        EXPECT_EQ(buildLines(*window), expected);
    }
}

TEST_F(HexWriter, ConfigTextOfAnotherLengthGoesOutAsItStands)
{
    window->ConfigText = "843F00";
    // The length follows the text: six characters give three bytes. Index 3 is the config line,
    // after the extended address, program and ID records.
    EXPECT_EQ(buildLines(*window)[3], rec(0x400E, {0x84, 0x3F, 0x00}));
    window->ConfigText = "";
    // An empty text still gives a record, with length 0 and the checksum 0x100 - (0x40 + 0x0E) =
    // 0xB2.
    EXPECT_EQ(buildLines(*window)[3], ":00400E00B2");
}

TEST_F(HexWriter, TextsThatAreNoHexBytesFailWithTheChecksumWarning)
{
    struct Case {
        const char *what;
        std::string id;
        std::string config;
    };
    const std::vector<Case> cases = {
        {"ID digit", "13G4", "CC01"},
        {"config digits", "1354", "ZZ01"},
        {"odd config", "1354", "CC0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window->IdText = c.id;
        window->ConfigText = c.config;
        // Drops the box of the case before, so that messages() holds exactly one text below.
        dialogs.clearRecorded();
        dialogs.answerMessage(MsgButton::Cancel);
        EXPECT_EQ(window->BuildHexLines(), 0);
        EXPECT_EQ(dialogs.messages(), std::vector<QString>{"Problem bei der Checksummen-Berechnung"});
    }
}

TEST_F(HexWriter, EditsAboveTheLoadedMaximaAreWritten)
{
    ASSERT_TRUE(parseLines(*window, {rec(0x0000, {0x83, 0x16, 0x00, 0x30}), rec(0x4200, {0x01, 0x00, 0x02, 0x00})}));
    window->IdText = "1354";
    window->ConfigText = "CC01";
    // A page changes a program word and an EEPROM byte beyond what the file held.
    window->Hex_ROM[0x100] = "42";
    window->Hex_EE[100] = "05";

    const auto lines = buildLines(*window);
    ASSERT_TRUE(parseLines(*window, lines));
    EXPECT_EQ(window->Hex_ROM[0x100], "42");
    // Exactly 0x100 shows that the program part ends at the changed byte and is not rounded up to
    // a full record.
    EXPECT_EQ(window->RomMaxIndex, 0x100);
    EXPECT_EQ(window->Hex_EE[100], "05");
    EXPECT_EQ(window->EeMaxIndex, 100);
    // Characters 3 and 4 are the high address byte. Only the record at 0x0100 has 01 there, so
    // nothing from 0x0110 on is written.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string &l) { return l.substr(3, 2) == "01"; }),
              1);
}

TEST_F(HexWriter, ProgramLoadedAcrossTheEndIsWrittenUpToItOnly)
{
    ASSERT_TRUE(parseLines(*window, {":101FF800" + std::string(32, '0') + "F9"}));
    window->IdText = "1354";
    window->ConfigText = "CC01";
    ASSERT_EQ(window->RomMaxIndex, 0x2007);

    const auto lines = buildLines(*window);
    // The eight bytes from 0x2000 on are left out, so there are 512 program records. One more
    // would start at 0x2000, which the reader refuses with E201.
    ASSERT_EQ(lines.size(), 1u + 512 + 1 + 1 + 1 + 1);
    std::vector<std::uint8_t> last = blankRom(0x1FF0, 16);
    // The loaded zeros start at 0x1FF8, the middle of the last record; its first eight bytes stay
    // blank.
    std::fill(last.begin() + 8, last.end(), 0x00);
    EXPECT_EQ(lines[512], rec(0x1FF0, last));
    // The reader takes the writer's output back without a box.
    EXPECT_TRUE(parseLines(*window, lines));
    EXPECT_TRUE(dialogs.requests().empty());
}

using HexWriterBeforeLoad = MainWindowTest;

TEST_F(HexWriterBeforeLoad, EmptyImageGivesWellFormedBlankRecords)
{
    // Before any reset the entries are empty texts. The writer has to put the blank value in their
    // place, or the records would lack data.
    ASSERT_EQ(window->Hex_ROM[0], "");
    const auto lines = buildLines(*window);
    // The ID text is empty too and gives no record, while the empty config text gives one of
    // length 0.
    EXPECT_EQ(lines, (std::vector<std::string>{kExtended, ":01000000FF00", ":00400E00B2", rec(0x4200, {0xFF, 0x00}),
                                               kEnd}));
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(HexWriter, ReadWriteReadGivesTheSameLines)
{
    HexBuilder file;
    // The builder takes word addresses, so word 0x3FF fills bytes 0x7FE and 0x7FF and makes 0x7FF
    // the maximum. Its lower case digits are upper case once loaded, as the config text shows.
    file.words(0, {0x3001, 0x3002, 0x3003, 0x2805})
        .words(0x20, {0x0183, 0x1683, 0x3FFF, 0x0000})
        .word(0x3FF, 0x3480)
        .id(1, 3, 5, 4)
        .config(0x31C4)
        .eepromBytes(0, {0x01, 0x02, 0x03})
        .eeprom(40, 0x7F)
        .lowerCase();
    ASSERT_TRUE(parseLines(*window, file.lines()));
    EXPECT_EQ(window->RomMaxIndex, 0x7FF);
    EXPECT_EQ(window->EeMaxIndex, 40);
    EXPECT_EQ(window->IdText, "1354");
    // The low byte comes first: 0x31C4 is kept as C4 31.
    EXPECT_EQ(window->ConfigText, "C431");
    const auto rom = window->Hex_ROM;
    const auto ee = window->Hex_EE;

    const auto written = buildLines(*window);
    // 0x800 program bytes give 128 records, and EEPROM words 0 to 40 give five full records and
    // one of a single word.
    ASSERT_EQ(written.size(), 1u + 128 + 1 + 1 + 6 + 1);
    for (const std::string &line : written)
        EXPECT_TRUE(recordSound(line)) << line;
    // The last record holds seven blank words, then 0x3480 with its low byte first.
    EXPECT_EQ(written[128], rec(0x7F0, {0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F,
                                        0xFF, 0x3F, 0x80, 0x34}));

    ASSERT_TRUE(parseLines(*window, written));
    EXPECT_EQ(window->Hex_ROM, rom);
    EXPECT_EQ(window->Hex_EE, ee);
    EXPECT_EQ(window->RomMaxIndex, 0x7FF);
    EXPECT_EQ(window->EeMaxIndex, 40);
    EXPECT_EQ(window->IdText, "1354");
    EXPECT_EQ(window->ConfigText, "C431");
    // The written form is stable: loading it and writing it once more changes no line.
    EXPECT_EQ(buildLines(*window), written);
    EXPECT_TRUE(dialogs.requests().empty());
}
