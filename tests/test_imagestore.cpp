/*
 * Checks the bounds-checked accessors for the window's ROM, EEPROM and HexString text entries, and
 * the conversion between byte values and two-digit hex text. Tests on the ImageStore fixture start
 * from a reset image, while those on ImageStoreBeforeLoad see the window without that reset. The
 * dialogs object ties the window to the tests: an answer is queued before the call, and the
 * recorded requests then show whether a box appeared. The converter tests need no window, and the
 * last test links both halves by comparing the window's own table with the one they check.
 */
#include "core/ByteText.h"
#include "core/HexConverter.h"
#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include <functional>
#include <string>
#include <vector>

using platform::MsgButton;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Setters and getters share one signature so that a single loop can run both; the getter flag
// tells the loop whether the returned text means anything.
struct BadIndex {
    const char *name;
    std::function<std::string(TFormMain &)> call; // a getter's result, "" for a setter
    const char *warning;
    bool getter;
};

} // namespace

class ImageStore : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base part must run first, since resetImage works on the window it provides.
        MainWindowTest::SetUp();
        resetImage(*window);
    }

    void expectOneOkWarning(const QString &text)
    {
        // A failed ASSERT leaves this helper at once, so front() is not reached on an empty list.
        ASSERT_EQ(dialogs.requests().size(), 1u);
        const DialogRequest &box = dialogs.requests().front();
        EXPECT_EQ(box.kind, DialogRequest::Kind::Message);
        EXPECT_EQ(box.icon, MsgIcon::Warning);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.text, text);
    }
};

TEST_F(ImageStore, BadIndexGivesTheAccessorsWarningAndChangesNothing)
{
    // The upper cases use the first index past the end: 1024 for lines, 16384 for ROM, 256 for
    // EEPROM. The warning repeats the rejected index and names the accessor.
    const std::vector<BadIndex> cases = {
        {"set_HexString(-1)", [](TFormMain &w) { w.set_HexString(-1, ":00000001FF"); return std::string(); },
         "Error: schreiben HexString Bereichsüberschreitung (-1) in set_HexString", false},
        {"set_HexString(1024)", [](TFormMain &w) { w.set_HexString(1024, ":00000001FF"); return std::string(); },
         "Error: schreiben HexString Bereichsüberschreitung (1024) in set_HexString", false},
        {"get_HexString(1024)", [](TFormMain &w) { return w.get_HexString(1024); },
         "Error: lesen HexString Bereichsüberschreitung (1024) in get_HexString", true},
        {"get_HexString(-5)", [](TFormMain &w) { return w.get_HexString(-5); },
         "Error: lesen HexString Bereichsüberschreitung (-5) in get_HexString", true},
        {"set_Hex_ROM(16384)", [](TFormMain &w) { w.set_Hex_ROM(16384, "12"); return std::string(); },
         "Error: schreiben HEX_ROM Bereichsüberschreitung (16384) in set_Hex_ROM", false},
        {"set_Hex_ROM(-1)", [](TFormMain &w) { w.set_Hex_ROM(-1, "12"); return std::string(); },
         "Error: schreiben HEX_ROM Bereichsüberschreitung (-1) in set_Hex_ROM", false},
        {"get_Hex_ROM(16384)", [](TFormMain &w) { return w.get_Hex_ROM(16384); },
         "Error: lesen HEX_ROM Bereichsüberschreitung (16384) in get_Hex_ROM", true},
        {"get_Hex_EE(256)", [](TFormMain &w) { return w.get_Hex_EE(256); },
         "Error: lesen Hex_EE Bereichsüberschreitung (256) in get_Hex_EE", true},
        {"get_Hex_EE(-1)", [](TFormMain &w) { return w.get_Hex_EE(-1); },
         "Error: lesen Hex_EE Bereichsüberschreitung (-1) in get_Hex_EE", true},
    };
    for (const BadIndex &c : cases) {
        SCOPED_TRACE(c.name);
        // Copies taken per case, so a write that slips through to another entry also shows.
        const auto romBefore = window->Hex_ROM;
        const auto eeBefore = window->Hex_EE;
        const auto linesBefore = window->HexString;
        // Without clearing, the second case would find two recorded boxes where one is demanded.
        dialogs.clearRecorded();
        dialogs.answerMessage(MsgButton::Ok);

        const std::string result = c.call(*window);

        expectOneOkWarning(QString::fromUtf8(c.warning));
        if (c.getter) {
            EXPECT_EQ(result, "error");
        }
        EXPECT_EQ(window->Hex_ROM, romBefore);
        EXPECT_EQ(window->Hex_EE, eeBefore);
        EXPECT_EQ(window->HexString, linesBefore);
    }
}

TEST_F(ImageStore, ValidIndicesUpToTheBoundsStoreAndAnswerWithoutABox)
{
    window->set_Hex_ROM(16383, "AB");
    window->set_Hex_ROM(0, "01");
    window->set_HexString(1023, ":00000001FF");
    window->set_HexString(0, ":020000040000FA");
    // Stored directly in the array, so here the getter alone is under test at its last index.
    window->Hex_EE[255] = "5A";

    EXPECT_EQ(window->Hex_ROM[16383], "AB");
    EXPECT_EQ(window->get_Hex_ROM(16383), "AB");
    EXPECT_EQ(window->get_Hex_ROM(0), "01");
    EXPECT_EQ(window->get_HexString(1023), ":00000001FF");
    EXPECT_EQ(window->get_HexString(0), ":020000040000FA");
    EXPECT_EQ(window->get_Hex_EE(255), "5A");
    EXPECT_EQ(window->get_Hex_EE(0), "FF");
    EXPECT_TRUE(dialogs.requests().empty());
}

using ImageStoreBeforeLoad = MainWindowTest;

TEST_F(ImageStoreBeforeLoad, EntriesAreEmptyTextsAndReadWithoutWarning)
{
    // An empty entry at a valid index must come back as "", distinct from the "error" of a bad
    // index.
    EXPECT_EQ(window->get_Hex_ROM(0), "");
    EXPECT_EQ(window->get_Hex_EE(255), "");
    EXPECT_EQ(window->get_HexString(0), "");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST(HexByteToInt, ValuesOfCharacterPairs)
{
    struct Case {
        std::string text;
        int value;
    };
    // The first character gives the high half: 'G' is 0x47, so "G1" is 7 * 16 + 1 = 113, and ':'
    // is 0x3A, so "::" is 0xAA = 170. Characters after the second are ignored.
    const std::vector<Case> cases = {
        {"3F", 63}, {"ff", 255}, {"fF", 255}, {"FF", 255}, {"00", 0},  {"A0", 160}, {"0a", 10},
        {"G1", 113}, // any other character: the low four bits of its code
        {"::", 170}, {"  ", 0},  {"F", 240}, // one character: the second counts as code 0
        {"", 0},     {"12345", 0x12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hexConverter.HexByteToInt(c.text), c.value) << '"' << c.text << '"';
    // The explicit length keeps both zero characters; a plain literal would end at the first and
    // repeat the empty case.
    EXPECT_EQ(hexConverter.HexByteToInt(std::string("\0\0", 2)), 0);
}

TEST(HexByteText, TwoUpperCaseDigitsByValue)
{
    // The index is the byte value, so entry 171 = 10 * 16 + 11 reads "AB".
    const auto texts = buildHexByteText();
    EXPECT_EQ(texts[0], "00");
    EXPECT_EQ(texts[9], "09");
    EXPECT_EQ(texts[10], "0A");
    EXPECT_EQ(texts[171], "AB");
    EXPECT_EQ(texts[255], "FF");
    // Every text reads back as its value.
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(hexConverter.HexByteToInt(texts[static_cast<std::size_t>(value)]), value);
}

TEST_F(ImageStoreBeforeLoad, ConstructorFillsHexByteText)
{
    EXPECT_EQ(window->HexByteText, buildHexByteText());
}
