// Recognition of loaded HEX files in the real main window: what the user sees
// after the load (title, rows, layout, limits, hints, page, documentation link,
// chip family) for the variants of the catalogue.

#include "support/MainWindowTest.h"

#include "catalogue/DocumentationAddress.h"
#include "catalogue/VariantCatalogue.h"

#include "pages/Frame_blinkmuster.h"
#include "pages/Frame_blinkmuster_led.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_morv_adr.h"
#include "pages/Frame_register.h"
#include "pages/Frame_zusatz.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace
{

// Selects the words firmware() writes at 8 and 35. None writes neither, Motorola and Dcc differ in
// the value of word 8, and DccInWord35 moves the Dcc value to word 35 behind another value in word
// 8. The table expects the same limits, 2044 and 12, for that last form as for plain Dcc.
enum class Format { None, Motorola, Dcc, DccInWord35 };

// Lies outside 0 to 255, so no real chip byte can be mistaken for it; firmware() then leaves word
// 62 out.
constexpr int kNoChip = -1;

// A firmware image of the given variant code: the code as the literals of
// three movlw words (0x30kk), the address-format words and the chip byte
// (low byte of word 62), with ID and configuration records so the load asks
// nothing.
HexBuilder firmware(int code, Format format, int chipByte)
{
    HexBuilder hex;
    // Code 0 writes none of the three words. Any other code writes all three, also when its upper
    // bytes are zero: 0x17E800 becomes 0x3000, 0x30E8, 0x3017, and 0x8 becomes 0x3008, 0x3000,
    // 0x3000.
    if (code != 0)
        hex.words(0, {static_cast<std::uint16_t>(0x3000 | (code & 0xFF)),
                      static_cast<std::uint16_t>(0x3000 | ((code >> 8) & 0xFF)),
                      static_cast<std::uint16_t>(0x3000 | ((code >> 16) & 0xFF))});
    switch (format) {
    case Format::None:
        break;
    case Format::Motorola:
        hex.word(8, 0x1C8B);
        break;
    case Format::Dcc:
        hex.word(8, 0x1905);
        break;
    case Format::DccInWord35:
        // Word 8 carries a value that differs from the Dcc one, so the format can be found only by
        // looking at word 35 too.
        hex.word(8, 0x1C0C).word(35, 0x1905);
        break;
    }
    if (chipByte != kNoChip)
        hex.word(62, static_cast<std::uint16_t>(0x1000 | chipByte));
    return hex.id(1, 3, 5, 4).config(0x3FCC);
}

// The tests compare the whole message with this text, so it must match the window's wording to the
// letter.
const char *const kNotRecognised = "Das HEX-File konnte leider nicht erkannt werden";

// The tooltip expected on a row's address edit; 2044 gives "1 bis 2044" in the first line. The
// literal holds an umlaut, hence the explicit UTF-8 decoding, and the text must match including
// its line break.
QString addressHint(int max)
{
    return QString::fromUtf8("gültiger Adressbereich: 1 bis %1\n'0' für unbenutzt (keine Reaktion "
                             "auf irgendeinen Befehl)")
        .arg(max);
}

// The counterpart for the function edit, with MaxFunction as the upper bound.
QString functionHint(int max)
{
    return QString::fromUtf8("gültiger Bereich für die Funktions-Nummer: 1 bis %1").arg(max);
}

// Adds to the window fixture one way to load a built image and several ways to read back what the
// window shows. The readers use isHidden(), which reports a widget's own state; isVisible() would
// be false for every child as long as the window itself is not on the screen.
class Recognition : public MainWindowTest
{
protected:
    // Loads the file and returns the name as the window got it.
    QString load(const HexBuilder &hex, const QString &name = "variant.hex")
    {
        // The file must be on disk before the load. A name used twice in a test overwrites the
        // earlier file, which the loops over many codes rely on.
        hex.writeTo(path(name));
        window->LoadHexFile(pathStd(name));
        return path(name);
    }

    // A row counts as shown when its label is. The result is in ascending order, so it can be
    // compared directly with range(), and it starts at row 0, so an unexpected row 0 fails the
    // comparison as well.
    std::vector<int> shownRows() const
    {
        std::vector<int> rows;
        for (int i = 0; i < TFormMain::RowCount; ++i)
            if (!window->RowLabel[i]->isHidden())
                rows.push_back(i);
        return rows;
    }

    // The page numbers whose frames are shown.
    std::set<unsigned> shownPages() const
    {
        // A set of all shown pages rather than a single number, so that a page left over from the
        // previous load shows up as an extra member.
        std::set<unsigned> pages;
        if (!window->FrameZusatz1->isHidden())
            pages.insert(1);
        if (!window->FrameBlinkmuster1->isHidden())
            pages.insert(2);
        if (!window->FrameBlinkmuster_led1->isHidden())
            pages.insert(3);
        // Page 4 has two frames, and either one being shown is enough to count it.
        if (!window->FrameMorv1->isHidden() || !window->FrameMorvAdr1->isHidden())
            pages.insert(4);
        if (!window->FrameRegister1->isHidden())
            pages.insert(6);
        return pages;
    }

    // Measures hidden labels too, but leaves out row 0. The one-column layout places its address
    // edits to the right of this width, so the expected position is computed from the real labels
    // and does not depend on the font.
    int widestLabel() const
    {
        int widest = 0;
        for (int i = 1; i < TFormMain::RowCount; ++i)
            widest = std::max(widest, window->RowLabel[i]->width());
        return widest;
    }
};

// A row's place: where its label stands in the rows' box.
struct Place {
    // The coordinates are relative to the label's parent. The positions of the row's other
    // controls are derived from them in the test and need no entries of their own.
    int row;
    int x;
    int y;
};

// One image to load and everything the window must show afterwards. The table fills the members by
// position, so a new member or a changed order has to be carried through every entry.
struct Case {
    const char *name;
    int code;
    Format format;
    // The low byte of word 62, or kNoChip. In the table 0x60 goes with CC01 and 0x80 with CC33,
    // except for the turntable 0x30FF, which expects CC01 in spite of its 0x80.
    int chipByte;
    const char *title;
    const char *path; // after the documentation base; "" for the base alone
    std::set<unsigned> pages;
    bool rg;                                            // R/G buttons, else function edits
    // Compared as a complete list: a missing row fails, and so does a surplus one.
    std::vector<int> rows;                              // the shown rows
    std::vector<std::pair<int, const char *>> captions; // spot checks
    bool header;                                        // the one-column layout with the title above
    // Rows are 25 pixels apart and a gap adds 10. With the header, row 1 stands at 64, so row 8 is
    // at 64 + 7 * 25 = 239, and row 9 after a gap at 239 + 35 = 274. Without the header there are
    // two columns, at x 5 and x 205, and the second starts again at y 19.
    std::vector<Place> places;
    // Depends on format and kind of decoder: in the table 2044 for Dcc and 320 for Motorola with
    // R/G buttons, 16128 and 255 with function edits. The function limit follows the format alone,
    // 12 or 4.
    int maxAddress;
    int maxFunction;
    const char *config; // DefaultConfigText
    const char *suffix; // after the file name in status panel 3
};

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. A first above last gives an empty list.
std::vector<int> range(int first, int last)
{
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    return rows;
}

// The leading blank belongs to the suffix, because the test appends it to the file name without a
// separator.
const char *const k629 = " (12F629/16F630)";
const char *const k684 = " (16F684/688)";

// Built once, on the first call, and returned by reference. The entries run one after another in
// the same window, so neighbours that differ in layout, page or mode also check that a load clears
// what the one before it set.
const std::vector<Case> &cases()
{
    // clang-format off
    static const std::vector<Case> table = {
        {"48-position turntable, forced family over a 16F684 chip byte", 0x30FF, Format::Dcc, 0x80,
         "Drehscheibe 48 Position", "", {}, true, range(4, 31),
         {{4, "Licht"}, {6, "Turn (180°)"}, {8, "Position1"}, {31, "Position24"}}, false,
         {{4, 5, 94}, {15, 5, 369}, {16, 205, 19}, {31, 205, 394}}, 2044, 12, "CC01", k629},
        {"24-position turntable", 0x17E800, Format::Motorola, kNoChip, "Drehscheibe 24 Position", "",
         {}, true, range(4, 19), {{7, "Drehrichtung"}, {8, "Position1"}, {19, "Position12"}}, false,
         {{4, 5, 94}, {7, 5, 169}, {8, 205, 19}, {19, 205, 294}}, 320, 4, "CC01", k629},
        {"Kelvo, one column under the title", 0x8, Format::Dcc, 0x60, "Kelvo",
         "/bau_weiche/kv_weiche.htm", {1}, true, {1, 2}, {{1, "Weiche"}, {2, "Licht"}}, true,
         {{1, 5, 64}, {2, 5, 89}}, 2044, 12, "CC01", k629},
        {"Kelvo-Trevok: the two-turnout rows and page", 0x30C, Format::DccInWord35, 0x80,
         "Kelvo-Trevok ab V3.58", "/bau_weiche/dv_weiche.htm", {1}, true, {1, 2},
         {{1, "Weiche 1"}, {2, "Weiche 2"}}, true, {{1, 5, 64}}, 2044, 12, "CC33", k684},
        {"function decoder with CVs: no rows, the CV list", 0x4400, Format::Dcc, 0x80,
         "F-Dekoder mit CV", "/bau_fdek/fdek_sw.htm", {6}, false, {}, {}, true, {}, 16128, 12,
         "CC33", k684},
        {"relay decoder, gap after row 8", 0x69, Format::Motorola, 0x60, "Relaisdekoder 8",
         "/bau_relais/relais8-s.htm", {1}, true, range(1, 9),
         {{1, "Ausgang / Out 1"}, {8, "Ausgang / Out 8"}, {9, "All"}}, true,
         {{8, 5, 239}, {9, 5, 274}}, 320, 4, "CC01", k629},
        {"Belgian signal: sixteen rows captioned with one blank", 0xE9, Format::Dcc, kNoChip,
         "LED-Dekoder - Signal 022 - Belgien", "/bau_led/led_signal_022.htm", {}, true,
         range(1, 16), {{1, " "}, {16, " "}}, true, {{8, 5, 239}, {9, 5, 274}, {16, 5, 449}}, 2044,
         12, "", ""},
        {"Morv-4: two columns of four, servo pages", 0xD3, Format::Dcc, 0x80, "Morv-4 Servo-Dekoder",
         "/bau_servo/morv_varni.htm", {4}, true, range(1, 8), {{1, "Adresse 01"}, {8, "Adresse 08"}},
         false, {{1, 5, 19}, {4, 5, 94}, {5, 205, 19}, {8, 205, 94}}, 2044, 12, "CC33", k684},
        {"Morvex: two columns of two", 0xD2, Format::Dcc, 0x80, "Morvex Servo-Dekoder",
         "/bau_servo/morvex_varni.htm", {4}, true, range(1, 4), {{4, "Adresse 04"}}, false,
         {{2, 5, 44}, {3, 205, 19}, {4, 205, 44}}, 2044, 12, "CC33", k684},
        {"Morvex function decoder", 0x4200, Format::Dcc, 0x80, "Morvex Servo-Dekoder (F-Dekoder)",
         "/bau_servo/morvex_varni.htm", {4}, false, {1, 2},
         {{1, "Adresse 01"}, {2, "Adresse 02"}}, false, {{1, 5, 19}, {2, 5, 44}}, 16128, 12, "CC33",
         k684},
        {"two exit signals, gap after row 5", 0xD0, Format::Dcc, 0x60,
         "LED-Dekoder - Signal 008 - 2x Ausfahr-Signal (V2)", "/bau_led/led_signal_008.htm", {},
         true, range(1, 10), {{5, "Signal 1: Hp00"}, {6, "Signal 2: Hp00"}}, true,
         {{5, 5, 164}, {6, 5, 199}}, 2044, 12, "CC01", k629},
        {"distant signal with routes, fourteen rows, gap after 8", 0xE8, Format::Dcc, 0x60,
         "LED-Dekoder - Signal 021 - Vorsignal mit fahrstrassenabhängigen Zusatzsignalen",
         "/bau_led/led_signal_021.htm", {}, true, range(1, 14),
         {{9, "Dunkel EIN"}, {14, "Dunkel AUS"}}, true, {{9, 5, 274}, {14, 5, 399}}, 2044, 12,
         "CC01", k629},
        {"LED signal 4: the base address alone", 0x6C, Format::Motorola, 0x80,
         "LED-Dekoder - Signal 4", "", {1}, true, range(1, 7), {{1, "HP00"}, {7, "VR2"}}, true,
         {{4, 5, 139}, {5, 5, 174}}, 320, 4, "CC33", k684},
        {"blink patterns, 4 outputs", 0x1, Format::Dcc, 0x60, "Dravik - Blinkmuster",
         "/bau_weiche/dv_blinkmuster.htm", {2}, true, range(1, 4), {{1, "Muster 1"}, {4, "Muster 4"}},
         true, {{4, 5, 139}}, 2044, 12, "CC01", k629},
        {"blink patterns, 10 outputs", 0xDD, Format::Dcc, 0x80, "LED - Blinkmuster bis V3.59",
         "/bau_led/led_blinkmuster.htm", {3}, true, range(1, 4), {{2, "Muster 2"}}, true,
         {{1, 5, 64}}, 2044, 12, "CC33", k684},
        {"neon function decoder without page, Motorola", 0x4000, Format::Motorola, 0x60,
         "Dravik - F-Dekoder Neon ab V0.37", "/bau_weiche/dv_funktion_2.htm", {}, false, {1, 2},
         {{1, "Ein"}, {2, "Hell-Dunkel"}}, true, {{2, 5, 89}}, 255, 4, "CC01", k629},
    };
    // clang-format on
    return table;
}

} // namespace

TEST_F(Recognition, EachKindOfVariantAppearsAsItsEntrySays)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        // The name comes from the code in hexadecimal, 0x30FF giving v30ff.hex. The full path is
        // kept because the status panel is compared with it at the end.
        const QString name =
            load(firmware(c.code, c.format, c.chipByte), QString("v%1.hex").arg(c.code, 0, 16));
        // The streamed text is evaluated only when the check fails, and then the list has a first
        // element.
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front().toStdString();
        // Messages of one case must not make the following cases fail as well.
        dialogs.clearRecorded();

        EXPECT_EQ(window->VariantId, c.code);
        EXPECT_EQ(window->VariantTitle, c.title);
        // The header gets its text even in the two-column layout, where it stays hidden.
        EXPECT_EQ(window->lbl_header->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(!window->lbl_header->isHidden(), c.header);

        const QString url = QString::fromStdString(window->DocumentationBase) + c.path;
        EXPECT_EQ(QString::fromStdString(window->VariantUrl), url);
        EXPECT_EQ(window->btn_goweb->text(), url);

        EXPECT_EQ(shownPages(), c.pages);
        EXPECT_EQ(window->RgMode, c.rg);
        // A recognised variant is in exactly one of the two modes. Both are off after an unknown
        // code, which another test checks.
        EXPECT_EQ(window->FunctionDecoderMode, !c.rg);

        EXPECT_EQ(shownRows(), c.rows);
        for (const auto &[row, caption] : c.captions)
            EXPECT_EQ(window->RowLabel[row]->text(), QString::fromUtf8(caption)) << "row " << row;
        for (int row : c.rows) {
            EXPECT_FALSE(window->RowAddressEdit[row]->isHidden()) << "row " << row;
            // The R/G button and the function edit exclude each other: a shown row has one of them
            // beside its address. The tooltips are checked on both edits, also where the function
            // edit is hidden.
            EXPECT_EQ(window->RowRgButton[row]->isHidden(), !c.rg) << "row " << row;
            EXPECT_EQ(window->RowFunctionEdit[row]->isHidden(), c.rg) << "row " << row;
            EXPECT_EQ(window->RowAddressEdit[row]->toolTip(), addressHint(c.maxAddress));
            EXPECT_EQ(window->RowFunctionEdit[row]->toolTip(), functionHint(c.maxFunction));
        }
        // The labels were covered by shownRows(); this covers the three controls of the rows that
        // must not appear.
        for (int row = 0; row < TFormMain::RowCount; ++row) {
            if (std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end())
                continue;
            EXPECT_TRUE(window->RowAddressEdit[row]->isHidden()) << "row " << row;
            EXPECT_TRUE(window->RowFunctionEdit[row]->isHidden()) << "row " << row;
            EXPECT_TRUE(window->RowRgButton[row]->isHidden()) << "row " << row;
        }

        for (const Place &p : c.places) {
            EXPECT_EQ(window->RowLabel[p.row]->pos(), QPoint(p.x, p.y)) << "row " << p.row;
            // With the header, the edit begins 10 pixels after the widest label, which starts at x
            // 5: a width of 80 gives 95. In two columns the offset is fixed, so the edits are at x
            // 105 and 305.
            const int editX = c.header ? 15 + widestLabel() : p.x + 100;
            EXPECT_EQ(window->RowAddressEdit[p.row]->pos(), QPoint(editX, p.y - 4)) << "row " << p.row;
            // The two controls have different classes, and the conditional needs one common
            // pointer type, hence the cast on one side.
            QWidget *beside =
                c.rg ? static_cast<QWidget *>(window->RowRgButton[p.row]) : window->RowFunctionEdit[p.row];
            EXPECT_EQ(beside->x(), c.header ? editX + window->RowAddressEdit[p.row]->width() + 10 : p.x + 150)
                << "row " << p.row;
        }

        EXPECT_EQ(window->MaxAddress, c.maxAddress);
        EXPECT_EQ(window->MaxFunction, c.maxFunction);
        EXPECT_EQ(window->DefaultConfigText, c.config);
        EXPECT_EQ(window->StatusBar1->panelText(3), name + c.suffix);
    }
}

TEST_F(Recognition, EveryCatalogueCodeIsRecognisedWithItsRows)
{
    // Takes the expected values from the catalogue itself, so a new entry is covered without a
    // change here. It proves that a code leads to its entry, while the table above proves what the
    // window makes of it.
    for (const VariantEntry &entry : variantCatalogue()) {
        for (int code : entry.codes) {
            SCOPED_TRACE(entry.title + " 0x" + QString::number(code, 16).toStdString());
            load(firmware(code, Format::Dcc, 0x60));
            EXPECT_TRUE(dialogs.messages().empty());
            dialogs.clearRecorded();
            EXPECT_EQ(window->VariantTitle, entry.title);
            EXPECT_EQ(window->lbl_header->text(), QString::fromStdString(entry.title));
            EXPECT_EQ(window->VariantUrl, window->DocumentationBase + entry.documentationPath);
            // The CV decoder has a list page in place of rows, so it is the one code for which no
            // row may be shown.
            if (code == 0x4400)
                EXPECT_TRUE(shownRows().empty());
            else
                EXPECT_FALSE(shownRows().empty());
            for (const RowCaption &caption : entry.captions)
                EXPECT_EQ(window->RowLabel[caption.row]->text(), QString::fromStdString(caption.text));
        }
    }
}

TEST_F(Recognition, UnknownCodeAfterAKnownOneKeepsTitleAndPageAndWarnsOnce)
{
    // The known variant comes first so that there is a title and an address to keep.
    load(firmware(0x8, Format::Dcc, 0x60), "kelvo.hex");
    ASSERT_EQ(window->VariantTitle, "Kelvo");
    dialogs.clearRecorded();
    const std::string kelvoUrl = window->DocumentationBase + "/bau_weiche/kv_weiche.htm";

    // The answer has to be queued before the load, since the box opens while LoadHexFile() is
    // running.
    dialogs.answerMessage(platform::MsgButton::Ok);
    const QString name = load(firmware(0x77, Format::Dcc, 0x60), "unknown.hex");

    // Stops the test here if no box was asked, because front() needs an element.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const DialogRequest &warning = dialogs.requests().front();
    EXPECT_EQ(warning.text, kNotRecognised);
    EXPECT_EQ(warning.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(warning.buttons, platform::MsgButtons::Ok);

    // The new code is stored although no entry matches it, so VariantId and VariantTitle belong to
    // different files from here on.
    EXPECT_EQ(window->VariantId, 0x77);
    EXPECT_EQ(window->VariantTitle, "Kelvo");
    EXPECT_EQ(window->VariantUrl, kelvoUrl);
    EXPECT_EQ(window->btn_goweb->text(), QString::fromStdString(kelvoUrl));
    EXPECT_TRUE(window->lbl_header->isHidden());
    EXPECT_TRUE(shownRows().empty());
    for (int row = 0; row < TFormMain::RowCount; ++row) {
        EXPECT_TRUE(window->RowLabel[row]->text().isEmpty());
        EXPECT_TRUE(window->RowAddressEdit[row]->isHidden());
        EXPECT_TRUE(window->RowRgButton[row]->isHidden());
        EXPECT_TRUE(window->RowFunctionEdit[row]->isHidden());
    }
    EXPECT_TRUE(shownPages().empty());
    EXPECT_FALSE(window->RgMode);
    EXPECT_FALSE(window->FunctionDecoderMode);
    // The chip family still comes from the image.
    EXPECT_EQ(window->DefaultConfigText, "CC01");
    EXPECT_EQ(window->StatusBar1->panelText(3), name + k629);
}

TEST_F(Recognition, BlankImageIsNotRecognised)
{
    dialogs.answerMessage(platform::MsgButton::Ok);
    // Neither code, format nor chip words, just the ID and configuration records that keep the
    // load from asking further questions. The one warning left is therefore the one about
    // recognition.
    load(HexBuilder().id(1, 3, 5, 4).config(0x3FCC));
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{kNotRecognised});
    EXPECT_EQ(window->VariantId, 0);
    EXPECT_FALSE(window->MotorolaFormat);
    EXPECT_FALSE(window->DccFormat);
    EXPECT_EQ(window->DefaultConfigText, "");
    EXPECT_TRUE(shownRows().empty());
    // Nothing recognised yet: the program's own page stays.
    EXPECT_EQ(window->VariantUrl, window->DocumentationBase + kProgramDocumentationPath);
}

TEST_F(Recognition, SecondLoadOfTheSameVariantAccumulatesNothing)
{
    // Both loads use the same path, so the status text must come out identical, with the chip
    // suffix once and not twice.
    const QString first = load(firmware(0x69, Format::Dcc, 0x80), "relay.hex");
    const QString second = load(firmware(0x69, Format::Dcc, 0x80), "relay.hex");
    EXPECT_EQ(first, second);
    EXPECT_EQ(window->StatusBar1->panelText(3), second + k684);
    EXPECT_EQ(shownRows(), range(1, 9));
    EXPECT_EQ(shownPages(), std::set<unsigned>{1});
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(Recognition, DocumentationBaseFromTheSettingsPrefixesEveryPage)
{
    // Set before the load, which joins base and path. The base has no slash at its end because the
    // paths begin with one; a variant without a path yields the base unchanged.
    window->DocumentationBase = "https://mirror.example/docs";
    load(firmware(0x8, Format::Dcc, 0x60));
    EXPECT_EQ(window->btn_goweb->text(), "https://mirror.example/docs/bau_weiche/kv_weiche.htm");
    load(firmware(0x6C, Format::Dcc, 0x60));
    EXPECT_EQ(window->btn_goweb->text(), "https://mirror.example/docs");
}

TEST_F(Recognition, WithoutAddressFormatTheLimitsOfThePreviousFileStay)
{
    load(firmware(0x8, Format::Dcc, 0x60));
    // Makes sure the limits were really set by the first file; otherwise the comparison after the
    // second load would prove nothing.
    ASSERT_EQ(window->MaxAddress, 2044);
    load(firmware(0x3D00, Format::None, 0x60));
    EXPECT_EQ(window->MaxAddress, 2044);
    EXPECT_EQ(window->MaxFunction, 12);
    // Shows that the second file was recognised: Kelvo works with R/G buttons, so this mode can
    // only come from 0x3D00.
    EXPECT_TRUE(window->FunctionDecoderMode);
}

// The neon decoder 0x4000 works in function-decoder mode, so its rows show
// what the EEPROM holds and the save can write them back.
TEST_F(Recognition, NeonFunctionDecoderRowsAreDecoded)
{
    // A row's three bytes lie 16 apart, at row, row + 16 and row + 32. The first holds the
    // function as a DCC function-group byte: 0x81 is F1, 0xA8 is F12. The second is the low
    // address byte, 0xC8 being 200, and the 0xC0 in the third marks a long DCC address.
    HexBuilder hex = firmware(0x4000, Format::Dcc, 0x60);
    hex.eeprom(1, 0x81).eeprom(17, 0x03).eeprom(33, 0x00); // row 1: address 3, F1
    hex.eeprom(2, 0xA8).eeprom(18, 0xC8).eeprom(34, 0xC0); // row 2: address 200, F12
    load(hex);
    EXPECT_TRUE(window->FunctionDecoderMode);
    EXPECT_EQ(window->RowAddressEdit[1]->text(), "3");
    EXPECT_EQ(window->RowFunctionEdit[1]->text(), "1");
    EXPECT_EQ(window->RowAddressEdit[2]->text(), "200");
    EXPECT_EQ(window->RowFunctionEdit[2]->text(), "12");
}

// Recognition alone, on an image set in memory: the three steps as the load
// runs them.
TEST_F(Recognition, TurntableFallbackCodeInMemory)
{
    // The array holds each word low byte first, so this fills the image with 0x3FFF, the erased
    // state of a 14-bit word.
    for (int i = 0; i < TFormMain::RomSize; ++i)
        window->Hex_ROM[i] = i % 2 == 0 ? "FF" : "3F";
    // Words 0 to 2 stay erased, so the code has to come from this byte, the low one of word 137.
    window->Hex_ROM[274] = "17";
    // Together these two bytes are word 8 with 0x1C8B, the Motorola value that firmware() writes.
    window->Hex_ROM[16] = "8B";
    window->Hex_ROM[17] = "1C";
    window->DetectVariantId();
    window->DetectAddressFormat();
    window->ApplyVariant();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->VariantId, 0x17E800);
    EXPECT_TRUE(window->MotorolaFormat);
    EXPECT_FALSE(window->DccFormat);
    EXPECT_EQ(window->VariantTitle, "Drehscheibe 24 Position");
    // Word 62 is erased here, yet the chip family is set, as in the table's entry for this
    // turntable without a chip byte.
    EXPECT_EQ(window->DefaultConfigText, "CC01");
    EXPECT_EQ(window->MaxAddress, 320);
    EXPECT_EQ(shownRows(), range(4, 19));
}
