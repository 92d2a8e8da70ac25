// Variant recognition from program words and the variant catalogue's data.

#include "catalogue/DocumentationAddress.h"
#include "catalogue/VariantCatalogue.h"
#include "catalogue/VariantDetection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A program image as a load leaves it before any record (the blank word
// 0x3FFF everywhere), then the given words. Copies share the image.
class Image
{
public:
    // The whole image is filled, so a test names just the words that matter to it and the
    // remaining words count as unprogrammed.
    Image()
    {
        // Two texts make one word, with the low byte at the even index, so 16384 texts hold 8192
        // words and "FF" before "3F" reads as 0x3FFF.
        for (int i = 0; i < 16384; ++i)
            (*rom)[i] = i % 2 == 0 ? "FF" : "3F";
    }
    // Splits the word into its two byte texts, low byte first: word(8, 0x1C8B) puts "8B" at index
    // 16 and "1C" at index 17. It returns the object itself so that calls can be chained.
    Image &word(int address, std::uint16_t value)
    {
        // The digits must be upper case, because detection compares some of these texts exactly;
        // the cases with "2f" and "8b" below depend on that difference.
        static const char *digits = "0123456789ABCDEF";
        // Turns a value of 0..255 into exactly two digits, so small bytes keep their leading zero:
        // 5 becomes "05".
        const auto text = [](int byte) { return std::string{digits[(byte >> 4) & 15], digits[byte & 15]}; };
        (*rom)[2 * address] = text(value & 0xFF);
        (*rom)[2 * address + 1] = text(value >> 8);
        return *this;
    }
    // Sets one text as given, by byte index and not by word address. This allows texts that word()
    // cannot produce, such as lower-case digits, and leaves the other half of the word alone.
    Image &byte(int index, const std::string &text)
    {
        (*rom)[index] = text;
        return *this;
    }
    // The reference points into the shared image and is valid as long as some copy of this object
    // lives; a temporary lasts to the end of the expression that uses it.
    const ProgramImage &get() const { return *rom; }

private:
    // The chained calls return a reference to a temporary, from which the case lists below copy.
    // The shared pointer keeps the image alive past that temporary and spares copying 16384
    // strings.
    std::shared_ptr<ProgramImage> rom = std::make_shared<ProgramImage>();
};

// Looks up an entry that the test expects to exist. The exception makes a missing code fail that
// test with a message instead of dereferencing a null pointer.
const VariantEntry &entryOf(int code)
{
    // The entry belongs to the catalogue, so the returned reference stays usable after this
    // function ends.
    const VariantEntry *entry = findVariant(code);
    if (!entry)
        throw std::runtime_error("no entry for code " + std::to_string(code));
    return *entry;
}

// Reduces an entry to its texts in catalogue order. The row numbers are dropped, so an index into
// the result counts captions and not rows.
std::vector<std::string> captionTexts(const VariantEntry &entry)
{
    std::vector<std::string> texts;
    for (const RowCaption &caption : entry.captions)
        texts.push_back(caption.text);
    return texts;
}

} // namespace

// ---------------------------------------------------------------- detection

TEST(DetectVariantId, ComposesTheLiteralsOfTheFirstThreeMovlwWords)
{
    // The three literals are stacked by word: word 0 gives bits 0..7, word 1 bits 8..15 and word 2
    // bits 16..23. A word that does not qualify leaves its eight bits at 0.
    struct Case {
        const char *name;
        Image image;
        int expected;
    };
    std::vector<Case> cases;
    cases.push_back({"blank image", Image(), 0});
    // The literals 00, 3D and 01 combine to 0x01 << 16 | 0x3D << 8 | 0x00 = 0x13D00.
    cases.push_back({"word 0 lowest", Image().word(0, 0x3000).word(1, 0x303D).word(2, 0x3001), 0x13D00});
    // The literals 08 and 02 give 0x208; the high byte 0x34 of the third word disqualifies it, so
    // bits 16..23 stay 0.
    cases.push_back({"third word not movlw", Image().word(0, 0x3008).word(1, 0x3002).word(2, 0x3400), 0x208});
    cases.push_back(
        {"0x31kk counts nothing", Image().word(0, 0x3008).word(1, 0x3100).word(2, 0x3001), 0x10008});
    // Word 0 is rejected and adds 0, while 0x41 still goes to bits 8..15 and 0x1A to bits 16..23,
    // which makes 0x1A4100.
    cases.push_back({"a failing first word does not stop the others",
                     Image().word(0, 0x2008).word(1, 0x3041).word(2, 0x301A), 0x1A4100});
    // Three valid words with literal 0 also compose to 0, so the fallback depends on the composed
    // code being 0 and not on the words being blank. Byte 274 is the low half of word 137.
    cases.push_back({"turntable 48 fallback",
                     Image().word(0, 0x3000).word(1, 0x3000).word(2, 0x3000).byte(274, "2F"), 0x30FF});
    cases.push_back({"turntable 24 fallback", Image().byte(274, "17"), 0x17E800});
    // Word 0 alone already yields 5, so the turntable text at byte 274 must not override it.
    cases.push_back(
        {"fallback not consulted when a code was found", Image().word(0, 0x3005).byte(274, "2F"), 5});
    cases.push_back({"fallback compares exactly", Image().byte(274, "2f"), 0});
    // The literal is converted as a number, so "3d" counts as 0x3D, unlike the fallback text
    // above, which must match character for character.
    cases.push_back({"low byte in lower case still converts", Image().byte(0, "3d").byte(1, "30"), 0x3D});
    for (const Case &c : cases)
        EXPECT_EQ(detectVariantId(c.image.get()), c.expected) << c.name;
}

TEST(DetectVariantId, ImageBeforeTheFirstLoadHasNoCode)
{
    // Empty texts are neither a blank word nor valid hex digits. Both detections have to cope with
    // them and report their "nothing found" values, because they can be asked before a file is
    // loaded.
    auto empty = std::make_unique<ProgramImage>(); // all empty texts
    EXPECT_EQ(detectVariantId(*empty), 0);
    EXPECT_EQ(detectAddressFormat(*empty), AddressFormat::None);
}

TEST(DetectAddressFormat, FirstMatchingRuleOfWords8And35)
{
    // Word 8 stands at bytes 16 and 17, word 35 at bytes 70 and 71. Word 8 is judged first, and
    // its value 0x1C0C passes the decision on to word 35.
    struct Case {
        const char *name;
        Image image;
        AddressFormat expected;
    };
    std::vector<Case> cases;
    cases.push_back({"blank", Image(), AddressFormat::None});
    cases.push_back({"word 8 Motorola", Image().word(8, 0x1C8B), AddressFormat::Motorola});
    cases.push_back({"word 8 DCC", Image().word(8, 0x1905), AddressFormat::Dcc});
    // Both words hold a known value here, one for each format, so the result shows which of them
    // has priority.
    cases.push_back({"word 8 decides, word 35 ignored", Image().word(8, 0x1C8B).word(35, 0x1905),
                     AddressFormat::Motorola});
    cases.push_back(
        {"word 35 ignored unless word 8 is 0x1C0C", Image().word(35, 0x1905), AddressFormat::None});
    cases.push_back(
        {"0x1C0C then Motorola", Image().word(8, 0x1C0C).word(35, 0x1C8B), AddressFormat::Motorola});
    cases.push_back({"0x1C0C then DCC", Image().word(8, 0x1C0C).word(35, 0x1905), AddressFormat::Dcc});
    // Word 8 defers to word 35, and the blank 0x3FFF there matches neither format, so the answer
    // is None.
    cases.push_back({"0x1C0C then blank", Image().word(8, 0x1C0C), AddressFormat::None});
    // The low byte 8B is the Motorola one, but 1D instead of 1C in the high byte makes it a
    // different word.
    cases.push_back({"high byte must match too", Image().word(8, 0x1D8B), AddressFormat::None});
    cases.push_back(
        {"exact, case-sensitive texts", Image().byte(16, "8b").byte(17, "1C"), AddressFormat::None});
    for (const Case &c : cases)
        EXPECT_EQ(detectAddressFormat(c.image.get()), c.expected) << c.name;
}

TEST(ChipFamily, FromTheLowByteOfWord62)
{
    // Word 62 begins at byte 2 * 62 = 124, and its low byte alone selects the family.
    EXPECT_EQ(chipFamilyConfig(Image().byte(124, "60").get()), "CC01");
    EXPECT_EQ(chipFamilyConfig(Image().byte(124, "80").get()), "CC33");
    // A blank low byte "FF" belongs to neither family and gives an empty text, for which the
    // suffix below is empty too.
    EXPECT_EQ(chipFamilyConfig(Image().get()), "");
    // Changing the high byte from the blank "3F" to "00" must not affect the result.
    EXPECT_EQ(chipFamilyConfig(Image().byte(124, "60").byte(125, "00").get()), "CC01");
    // The suffix brings its own leading space, so it can be appended directly to another text.
    EXPECT_EQ(chipFamilySuffix("CC01"), " (12F629/16F630)");
    EXPECT_EQ(chipFamilySuffix("CC33"), " (16F684/688)");
    EXPECT_EQ(chipFamilySuffix(""), "");
}

TEST(VariantUrl, BaseFollowedByPathOrBaseAlone)
{
    // Base and path are joined without adding a separator; the path starts with the slash, so the
    // base must not end in one.
    EXPECT_EQ(variantUrl("https://docs.example", entryOf(0x8)),
              "https://docs.example/bau_weiche/kv_weiche.htm");
    // An entry with an empty documentation path leads to the base address unchanged, without a
    // trailing slash.
    EXPECT_EQ(variantUrl("https://docs.example", entryOf(0x6C)), "https://docs.example");
    EXPECT_EQ(variantUrl(kDefaultDocumentationBase, entryOf(0x30FF)), kDefaultDocumentationBase);
}

// ---------------------------------------------------------------- catalogue

TEST(VariantCatalogue, EveryCodeOccursInOneEntryOnly)
{
    // Collects the codes of the whole catalogue, since a duplicate can sit in another entry as
    // well as in the same one.
    std::set<int> seen;
    int codes = 0;
    for (const VariantEntry &entry : variantCatalogue()) {
        // At least one code is also needed by the next test, which reads codes[0] without checking
        // the size.
        ASSERT_GE(entry.codes.size(), 1u) << entry.title;
        ASSERT_LE(entry.codes.size(), 2u) << entry.title;
        for (int code : entry.codes) {
            EXPECT_TRUE(seen.insert(code).second) << "code 0x" << std::hex << code << " twice";
            // Compares addresses: the lookup must return the catalogue's own entry, not an equal
            // copy, and must find it by its second code as well.
            EXPECT_EQ(findVariant(code), &entry);
            ++codes;
        }
    }
    // Adding a variant code means raising this number and adding a row to the table of expected
    // values further down.
    EXPECT_EQ(codes, 83);
    // 0 is what detection returns when it finds no code, so no entry may claim it. 0x17E801, one
    // above a real code, shows that the match is exact.
    EXPECT_EQ(findVariant(0), nullptr);
    EXPECT_EQ(findVariant(0x17E801), nullptr);
}

TEST(VariantCatalogue, CaptionsAreWellFormed)
{
    for (const VariantEntry &entry : variantCatalogue()) {
        // Starting at 0 makes 1 the lowest row accepted, and the strict comparison also rules out
        // two captions for one row.
        int previous = 0;
        for (const RowCaption &caption : entry.captions) {
            EXPECT_GT(caption.row, previous) << entry.title << ": rows must increase";
            EXPECT_LE(caption.row, 47) << entry.title;
            // A single space passes this check on purpose: the entry 0xE9 uses sixteen such
            // captions.
            EXPECT_FALSE(caption.text.empty()) << entry.title << " row " << caption.row;
            previous = caption.row;
        }
        // Only the CV decoder uses no rows, and only it counts as recognised without.
        EXPECT_EQ(entry.captions.empty(), entry.codes[0] == 0x4400) << entry.title;
        EXPECT_EQ(entry.recognisedWithoutRows, entry.codes[0] == 0x4400) << entry.title;
        // The two turntable entries name the chip family configuration themselves, with the same
        // text that chipFamilyConfig() returns; for the others forcedConfig must be empty.
        const bool turntable = entry.codes[0] == 0x30FF || entry.codes[0] == 0x17E800;
        EXPECT_EQ(entry.forcedConfig, turntable ? "CC01" : "") << entry.title;
        EXPECT_FALSE(entry.title.empty());
    }
}

// Mode, layout, page, number of used rows and documentation path of every code.
TEST(VariantCatalogue, EveryCodeHasItsLayoutPageAndPath)
{
    constexpr VariantMode RG = VariantMode::RedGreen;
    constexpr VariantMode FD = VariantMode::FunctionDecoder;
    // One line per code, not per entry, so two codes that share an entry appear as two lines with
    // equal values.
    struct Expected {
        int code;
        VariantMode mode;
        // The value 99 lies above the highest row a caption may use, 47, whereas the turntables
        // and servo entries have small values such as 15, 7, 4 or 2.
        int rowsPerColumn;
        int gapAfterRow;
        // Page 1 is the extras page and page 6 the CV list of 0x4400, as the tests of those two
        // pages show.
        unsigned page;
        std::size_t rowCount;
        // An empty path stands for an entry without documentation of its own, for which
        // variantUrl() returns the base alone.
        const char *path;
    };
    const std::vector<Expected> table = {
        {0x30FF, RG, 15, 0, 0, 28, ""},
        {0x17E800, RG, 7, 0, 0, 16, ""},
        {0x8, RG, 99, 0, 1, 2, "/bau_weiche/kv_weiche.htm"},
        {0x208, RG, 99, 0, 1, 2, "/bau_weiche/kv_weiche.htm"},
        {0x308, RG, 99, 0, 1, 2, "/bau_weiche/kv_weiche.htm"},
        {0x9, RG, 99, 0, 0, 2, "/bau_weiche/kv_andreas.htm"},
        {0xA, RG, 99, 0, 1, 2, "/bau_weiche/dv_weiche.htm"},
        {0x20A, RG, 99, 0, 1, 2, "/bau_weiche/dv_weiche.htm"},
        {0x30A, RG, 99, 0, 1, 2, "/bau_weiche/dv_weiche.htm"},
        {0x30C, RG, 99, 0, 1, 2, "/bau_weiche/dv_weiche.htm"},
        {0x4, RG, 99, 0, 0, 3, "/bau_weiche/dv_3wege.htm"},
        {0x3, RG, 99, 0, 1, 4, "/bau_weiche/dv_signal_2x2.htm"},
        {0x5, RG, 99, 0, 0, 4, "/bau_weiche/dv_signal_1x4.htm"},
        {0xB, RG, 99, 0, 1, 4, "/bau_weiche/dv_dauer.htm"},
        {0x2, RG, 99, 0, 1, 1, "/bau_weiche/dv_spur1.htm"},
        {0x202, RG, 99, 0, 1, 1, "/bau_weiche/dv_spur1.htm"},
        {0x302, RG, 99, 0, 1, 1, "/bau_weiche/dv_spur1.htm"},
        {0x6, RG, 99, 0, 0, 7, "/bau_weiche/dv_signal_hl.htm"},
        {0x7, RG, 99, 0, 0, 2, ""},
        {0x4400, FD, 99, 0, 6, 0, "/bau_fdek/fdek_sw.htm"},
        {0x3D00, FD, 99, 0, 1, 4, "/bau_weiche/dv_funktion_1.htm"},
        {0x13D00, FD, 99, 0, 1, 4, "/bau_weiche/dv_funktion_1.htm"},
        {0x3F00, FD, 99, 0, 0, 4, "/bau_weiche/dv_funktion_3.htm"},
        {0x13F00, FD, 99, 0, 1, 4, "/bau_weiche/dv_funktion_3.htm"},
        {0x4000, FD, 99, 0, 0, 2, "/bau_weiche/dv_funktion_2.htm"},
        {0x4100, FD, 99, 0, 0, 5, "/bau_weiche/dv_funktion_2.htm"},
        {0x1A4100, FD, 99, 0, 1, 5, "/bau_weiche/dv_funktion_2.htm"},
        {0x1B4100, FD, 99, 0, 1, 5, "/bau_weiche/dv_funktion_2.htm"},
        {0x2A4100, FD, 99, 0, 1, 5, "/bau_weiche/dv_funktion_2.htm"},
        {0x2B4100, FD, 99, 0, 1, 5, "/bau_weiche/dv_funktion_2.htm"},
        {0x3C00, FD, 99, 0, 0, 2, "/bau_weiche/dv_funktion_4.htm"},
        {0x69, RG, 99, 8, 1, 9, "/bau_relais/relais8-s.htm"},
        {0x65, RG, 99, 0, 1, 4, "/bau_s88n/tervan-n.htm"},
        {0x265, RG, 99, 0, 1, 4, "/bau_s88n/tervan-n.htm"},
        {0x365, RG, 99, 0, 1, 4, "/bau_s88n/tervan-n.htm"},
        {0x6A, RG, 99, 0, 1, 10, "/bau_led/led_schalten.htm"},
        {0x6B, RG, 99, 0, 0, 5, "/bau_led/led_signal_5x2.htm"},
        {0x6C, RG, 99, 4, 1, 7, ""},
        {0x6D, RG, 99, 0, 1, 8, "/bau_led/led_sbb.htm"},
        {0x16D, RG, 99, 0, 1, 10, "/bau_led/led_sbb.htm"},
        {0x68, RG, 99, 0, 1, 1, "/bau_led/led_andreas.htm"},
        {0x67, RG, 99, 2, 0, 4, "/bau_led/led_ampel.htm"},
        {0x167, RG, 99, 2, 1, 4, "/bau_led/led_ampel.htm"},
        {0x267, RG, 99, 2, 1, 4, "/bau_led/led_ampel.htm"},
        {0x6E, RG, 99, 0, 0, 8, "/bau_led/led_blinken.htm"},
        {0x6F, RG, 99, 0, 1, 4, "/bau_led/led_kirmes.htm"},
        {0x70, RG, 99, 0, 0, 1, "/bau_led/led_neon.htm"},
        {0x170, RG, 99, 0, 1, 1, "/bau_led/led_neon.htm"},
        {0x270, RG, 99, 0, 1, 1, "/bau_led/led_neon.htm"},
        {0x66, RG, 99, 0, 1, 1, "/bau_led/led_gas.htm"},
        {0x71, RG, 99, 0, 1, 1, "/bau_led/led_haus.htm"},
        {0x72, RG, 99, 0, 0, 1, "/bau_led/led_feuer.htm"},
        {0x3E00, FD, 99, 0, 1, 10, "/bau_led/led_funktion_1.htm"},
        {0x13E00, FD, 99, 0, 1, 10, "/bau_led/led_funktion_1.htm"},
        {0xC9, RG, 99, 0, 1, 9, "/bau_led/led_signal_001.htm"},
        {0x1C9, RG, 99, 6, 1, 12, "/bau_led/led_signal_001.htm"},
        {0xCA, RG, 99, 6, 1, 9, "/bau_led/led_signal_002.htm"},
        {0x1CA, RG, 99, 6, 1, 12, "/bau_led/led_signal_002.htm"},
        {0xCB, RG, 99, 7, 1, 14, "/bau_led/led_signal_003.htm"},
        {0xCC, RG, 99, 4, 0, 8, "/bau_led/led_signal_004.htm"},
        {0xCD, RG, 99, 7, 1, 14, "/bau_led/led_signal_005.htm"},
        {0xCE, RG, 99, 7, 1, 14, "/bau_led/led_signal_006.htm"},
        {0xCF, RG, 99, 7, 1, 14, "/bau_led/led_signal_007.htm"},
        {0xD0, RG, 99, 5, 0, 10, "/bau_led/led_signal_008.htm"},
        {0xD4, RG, 99, 4, 0, 8, "/bau_led/led_signal_009.htm"},
        {0xD1, RG, 99, 0, 0, 14, "/bau_led/led_signal_010.htm"},
        {0xE6, RG, 99, 0, 0, 16, "/bau_led/led_signal_011.htm"},
        {0xE7, RG, 99, 6, 0, 8, "/bau_led/led_signal_020.htm"},
        {0x1E7, RG, 99, 6, 0, 10, "/bau_led/led_signal_020.htm"},
        {0xE8, RG, 99, 8, 0, 14, "/bau_led/led_signal_021.htm"},
        {0xE9, RG, 99, 8, 0, 16, "/bau_led/led_signal_022.htm"},
        {0xEA, RG, 99, 0, 0, 16, "/bau_led/led_signal_03x.htm"},
        {0xEB, RG, 99, 0, 0, 16, "/bau_led/led_signal_03x.htm"},
        {0xEC, RG, 99, 0, 0, 14, "/bau_led/led_signal_03x.htm"},
        {0xED, RG, 99, 0, 0, 12, "/bau_led/led_signal_03x.htm"},
        {0xEE, RG, 99, 0, 0, 14, "/bau_led/led_signal_03x.htm"},
        {0xD3, RG, 4, 0, 4, 8, "/bau_servo/morv_varni.htm"},
        {0xD2, RG, 2, 0, 4, 4, "/bau_servo/morvex_varni.htm"},
        {0x1D2, RG, 2, 0, 4, 4, "/bau_servo/morvex_varni.htm"},
        {0x4200, FD, 4, 0, 4, 2, "/bau_servo/morvex_varni.htm"},
        {0x1, RG, 99, 0, 2, 4, "/bau_weiche/dv_blinkmuster.htm"},
        {0xDD, RG, 99, 0, 3, 4, "/bau_led/led_blinkmuster.htm"},
        {0x1DD, RG, 99, 0, 3, 4, "/bau_led/led_blinkmuster.htm"},
    };
    // The same total as in the uniqueness test above, so a code added to the catalogue but not to
    // this table is noticed.
    ASSERT_EQ(table.size(), 83u);
    for (const Expected &e : table) {
        const VariantEntry *entry = findVariant(e.code);
        // Has to be an ASSERT, because the lines after it dereference the pointer.
        ASSERT_NE(entry, nullptr) << std::hex << e.code;
        SCOPED_TRACE(entry->title);
        EXPECT_EQ(entry->mode, e.mode);
        EXPECT_EQ(entry->rowsPerColumn, e.rowsPerColumn);
        EXPECT_EQ(entry->gapAfterRow, e.gapAfterRow);
        EXPECT_EQ(entry->page, e.page);
        EXPECT_EQ(entry->captions.size(), e.rowCount);
        EXPECT_EQ(entry->documentationPath, e.path);
    }
}

TEST(VariantCatalogue, TitlesThatDifferInOneCharacter)
{
    // The comparison is exact to the byte. "Kelvo  ab" has two spaces where "Dravik ab" has one,
    // and "F.Dekoder" for 0x4100 stands beside "F-Dekoder" for 0x1A4100; tidying such a title
    // breaks this test.
    const std::vector<std::pair<int, std::string>> titles = {
        {0x8, "Kelvo"},
        {0x208, "Kelvo  ab V3.51"},
        {0x308, "Kelvo  ab V3.58"},
        {0x20A, "Dravik ab V3.51"},
        {0x202, "Dravik - Spur 1  ab V3.51"},
        {0x302, "Dravik - Spur 1  ab V3.58"},
        {0x4100, "Dravik/Quarl - F.Dekoder Neon ab V0.42"},
        {0x1A4100, "Dravik/Quarl - F-Dekoder Neon ab V0.44"},
        {0x30C, "Kelvo-Trevok ab V3.58"},
        {0x30FF, "Drehscheibe 48 Position"},
        {0x17E800, "Drehscheibe 24 Position"},
        {0x4400, "F-Dekoder mit CV"},
        {0xCB, "LED-Dekoder - Signal 003 - ÖBB"},
        {0x67, "LED-Dekoder - Ampel < V3.40"},
        {0xE7, "LED-Dekoder - Signal 020 - Ausfahrsignal mit fahrstrassenabhängigen Zusatzsignalen"},
        {0xEC, "LED-Dekoder - Signal 032 - SK/N: Block-, Exit signals"},
        {0x4200, "Morvex Servo-Dekoder (F-Dekoder)"},
        {0xDD, "LED - Blinkmuster bis V3.59"},
    };
    for (const auto &[code, title] : titles)
        EXPECT_EQ(entryOf(code).title, title);
}

TEST(VariantCatalogue, TurntablesGeneratePositionRows)
{
    // 28 captions are four fixed ones on rows 4..7 and 24 numbered ones on rows 8..31.
    const VariantEntry &big = entryOf(0x30FF);
    ASSERT_EQ(big.captions.size(), 28u);
    EXPECT_EQ(big.captions[0], (RowCaption{4, "Licht"}));
    EXPECT_EQ(big.captions[1], (RowCaption{5, "Step"}));
    EXPECT_EQ(big.captions[2], (RowCaption{6, "Turn (180°)"}));
    EXPECT_EQ(big.captions[3], (RowCaption{7, "Drehrichtung"}));
    // The first caption is on row 4, so a row's index is row - 4: row 8 has index 4 and
    // "Position1", row 31 has index 27 and "Position24".
    for (int row = 8; row <= 31; ++row)
        EXPECT_EQ(big.captions[row - 4], (RowCaption{row, "Position" + std::to_string(row - 7)}));

    // The same four fixed rows are followed by twelve positions, so the last row is 8 + 11 = 19.
    const VariantEntry &small = entryOf(0x17E800);
    ASSERT_EQ(small.captions.size(), 16u);
    EXPECT_EQ(small.captions[2].text, "Turn (180°)");
    EXPECT_EQ(small.captions[4], (RowCaption{8, "Position1"}));
    EXPECT_EQ(small.captions.back(), (RowCaption{19, "Position12"}));
}

TEST(VariantCatalogue, CaptionListsTheTextSinglesOut)
{
    using Texts = std::vector<std::string>;
    // The parenthesised form builds sixteen copies of one space: the rows exist, but their
    // captions look empty.
    EXPECT_EQ(captionTexts(entryOf(0xE9)), Texts(16, " "));
    EXPECT_EQ(captionTexts(entryOf(0xD3)), (Texts{"Adresse 01", "Adresse 02", "Adresse 03", "Adresse 04",
                                                  "Adresse 05", "Adresse 06", "Adresse 07", "Adresse 08"}));
    EXPECT_EQ(captionTexts(entryOf(0x4200)), (Texts{"Adresse 01", "Adresse 02"}));
    EXPECT_EQ(captionTexts(entryOf(0x8)), (Texts{"Weiche", "Licht"}));
    EXPECT_EQ(captionTexts(entryOf(0x30C)), (Texts{"Weiche 1", "Weiche 2"}));
    EXPECT_EQ(captionTexts(entryOf(0x3)),
              (Texts{"Signal 1 grün", "Signal 1 rot", "Signal 2 grün", "Signal 2 rot"}));
    EXPECT_EQ(captionTexts(entryOf(0x13D00)),
              (Texts{"Ausgang / Out 1", "Ausgang / Out 2", "Ausgang / Out 3 (FL)", "Ausgang / Out 4"}));
    EXPECT_EQ(captionTexts(entryOf(0x4000)), (Texts{"Ein", "Hell-Dunkel"}));
    // Nine captions: the outputs 1 to 8 at indices 0..7, then the additional "All".
    EXPECT_EQ(captionTexts(entryOf(0x69)).back(), "All");
    EXPECT_EQ(captionTexts(entryOf(0x69))[7], "Ausgang / Out 8");
    // The "(FL)" mark sits on output 9 here, but on output 3 for 0x13D00 above.
    EXPECT_EQ(captionTexts(entryOf(0x13E00))[8], "Ausgang / Out 9 (FL)");
    EXPECT_EQ(captionTexts(entryOf(0x13E00))[9], "Ausgang / Out 10");
    EXPECT_EQ(captionTexts(entryOf(0x67)), (Texts{"Auto", "Nacht", "Grün", "Rot"}));
    EXPECT_EQ(captionTexts(entryOf(0xD1))[0], "C - Stop Carré");

    // The repeated captions stay repeated.
    const Texts sbb = captionTexts(entryOf(0x16D));
    // "FB 1" occurs at index 1 and again at index 5, so captions cannot serve as unique keys.
    EXPECT_EQ(sbb[1], "FB 1");
    EXPECT_EQ(sbb[5], "FB 1");
    EXPECT_EQ(sbb[9], "Out 6");
    const Texts exit37 = captionTexts(entryOf(0x1CA));
    // With iterators inside the braces the range constructor is chosen, because an iterator does
    // not convert to a string. Of twelve captions, the indices 9..11 carry the same text.
    EXPECT_EQ((Texts{exit37.begin() + 9, exit37.end()}), Texts(3, "Vorsignal: Vr0"));
    const Texts ns = captionTexts(entryOf(0xE6));
    // The sixteen captions consist of one block of eight given twice.
    EXPECT_EQ((Texts{ns.begin(), ns.begin() + 8}), (Texts{ns.begin() + 8, ns.end()}));
    EXPECT_EQ(ns[3], "reduce to x");
    const Texts distant = captionTexts(entryOf(0xE8));
    EXPECT_EQ((Texts{distant.begin() + 8, distant.end()}),
              (Texts{"Dunkel EIN", "Dunkel EIN", "Dunkel EIN", "Dunkel EIN", "Dunkel AUS", "Dunkel AUS"}));
    const Texts block = captionTexts(entryOf(0xEC));
    EXPECT_EQ(block[6], "Signal 1: 'Dark Green' proceed through");
    EXPECT_EQ(block[7], "Signal 2: Stop");
    EXPECT_EQ(captionTexts(entryOf(0xED))[11], "Signal 2: Proceed through");
    const Texts pkp = captionTexts(entryOf(0xCE));
    const Texts hl = captionTexts(entryOf(0xCD));
    EXPECT_EQ(pkp[5], "Hauptsignal: Hp0 + Ersatz");
    EXPECT_EQ(pkp[6], "Hauptsignal: Hp0 + Rangierfahrt");
    EXPECT_EQ(hl[6], "Hauptsignal: Hp0 + Ra12");
    // The two lists differ in their first seven captions, for the main signal, and agree in the
    // seven for the distant signal.
    EXPECT_EQ((Texts{pkp.begin() + 7, pkp.end()}), (Texts{hl.begin() + 7, hl.end()}));
    EXPECT_EQ(hl[13], "Vorsignal: erwarte Halt");
}

TEST(VariantCatalogue, CodePairsShareOneEntry)
{
    // Equal pointers prove one shared entry, so a change made for one code of the pair also
    // applies to the other.
    EXPECT_EQ(findVariant(0x1A4100), findVariant(0x1B4100));
    EXPECT_EQ(findVariant(0x2A4100), findVariant(0x2B4100));
    EXPECT_NE(findVariant(0x1A4100), findVariant(0x2A4100));
    // The pairs need separate entries since their captions differ: the third output has the "(FL)"
    // mark in one pair and not in the other.
    EXPECT_EQ(captionTexts(entryOf(0x2B4100))[2], "Ausgang / Out 3 (FL)");
    EXPECT_EQ(captionTexts(entryOf(0x1B4100))[2], "Ausgang / Out 3");
}
