/*
 * Feeds generated HEX files to TFormMain and checks what a load leaves in the image, the status
 * panels, the rows and the save button. A typical test builds an image, writes it to a file,
 * queues the dialog answers, and then loads through LoadHexFile, the button or the constructor.
 * Answers must be queued before the load, since the dialogs are answered while it runs. Three
 * outcomes are kept apart: a complete load enables saving, a stopped one leaves the new name with
 * saving disabled, and an unreadable file leaves the earlier state alone.
 */
#include "platform/PlatformError.h"
#include "support/RowFixtures.h"
#include "support/FileFixtures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace rowfixtures;
using platform::MsgButton;
using LoadTest = RowsTest;

namespace
{

// What a user sees of a load, and what the next save starts from.
struct LoadedState {
    // Holds bytes as hex texts such as "FF", so a load that kept lower-case digits would compare
    // as different.
    std::array<std::string, TFormMain::RomSize> rom;
    std::array<std::string, TFormMain::EeSize> ee;
    std::string idText, configText;
    int romMax, eeMax, maxAddress, maxFunction;
    std::vector<QString> panels, captions, addresses;
    float version;
    // Compares the members in order, the float exactly. A member added to the struct joins the
    // comparison by itself, but stateOf must also fill it.
    bool operator==(const LoadedState &) const = default;
};

LoadedState stateOf(const TFormMain &w)
{
    // The values go in by position, so their order must follow the declaration of LoadedState. The
    // three empty braces are the vectors filled below.
    LoadedState s{w.Hex_ROM,    w.Hex_EE,         w.IdText,      w.ConfigText, w.RomMaxIndex,
                  w.EeMaxIndex, w.MaxAddress,     w.MaxFunction, {},           {},
                  {},           w.FirmwareVersion};
    // Stops before panel 3, which shows the file name. With it, the same image loaded from two
    // differently named files could not compare equal.
    for (int panel = 0; panel < 3; ++panel)
        s.panels.push_back(w.StatusBar1->panelText(panel));
    for (int i = 0; i < TFormMain::RowCount; ++i) {
        s.captions.push_back(w.RowLabel[i]->text());
        s.addresses.push_back(w.RowAddressEdit[i]->text());
    }
    return s;
}

// The usual Motorola image of these tests: once loaded, row 1 shows address 1 and row 2 address 5.
// Tests that look for leftovers of an earlier load rely on these two values.
HexBuilder motorolaTurnouts()
{
    HexBuilder image = redGreenImage(Track::Motorola);
    rowBytes(image, 1, 0x03, 0x00, 0xC3);
    rowBytes(image, 2, 0x02, 0x00, 0x03);
    return image;
}

// An image without ID record (the builder always adds the other records).
std::vector<std::string> withoutRecord(const HexBuilder &image, const std::string &start)
{
    // Drops all lines that begin with the given text. The comparison is case-sensitive, and a line
    // shorter than the text counts as different and stays. The prefix holds length, address and
    // type: ":08400000" is 8 data bytes at byte address 4000 hex, type 00.
    std::vector<std::string> lines;
    for (const std::string &line : image.lines())
        if (line.compare(0, start.size(), start) != 0)
            lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(LoadTest, CompleteLoadSetsPanelsVersionRowsAndEnablesSaving)
{
    const QString name = path("kelvo.hex");
    motorolaTurnouts().writeTo(name);
    window->LoadHexFile(name.toStdString());

    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(window->StatusBar1->panelText(0), "ID: 1");
    EXPECT_EQ(window->StatusBar1->panelText(1), "V 3.54");
    EXPECT_EQ(window->StatusBar1->panelText(2), "Mot");
    EXPECT_EQ(window->StatusBar1->panelText(3), name);
    // An exact float comparison works here because both sides are the float nearest to 3.54. The
    // digits come from the ID text: "1354" gives ID 1 and version 3.54.
    EXPECT_EQ(window->FirmwareVersion, 3.54f);
    EXPECT_EQ(window->LastFileName, name.toStdString());
    EXPECT_EQ(window->IdText, "1354");
    EXPECT_EQ(window->ConfigText, "CC01");
    EXPECT_EQ(window->RowAddressEdit[1]->text(), "1");
    EXPECT_EQ(window->RowAddressEdit[2]->text(), "5");
    EXPECT_TRUE(window->btn_save->isEnabled());
    EXPECT_EQ(window->HexLineCount, static_cast<int>(motorolaTurnouts().lines().size()));
    // The image starts blank: unfilled words are 0x3FFF, EEPROM bytes FF.
    EXPECT_EQ(window->Hex_ROM[100], "FF");
    // Program words lie low byte first, two texts to a word. Entries 100 and 101 are therefore
    // word 50, and its blank value 3FFF reads "FF", then "3F".
    EXPECT_EQ(window->Hex_ROM[101], "3F");
    EXPECT_EQ(window->Hex_EE[200], "FF");
}

TEST_F(LoadTest, LowerCaseLineEndsAndEmptyLinesLoadLikeThePlainFile)
{
    load(motorolaTurnouts(), "plain.hex");
    const LoadedState plain = stateOf(*window);

    HexBuilder lower = motorolaTurnouts();
    lower.lowerCase();
    // A lone CR has to end a line as well. If it did not, the whole file would arrive as one
    // single line.
    for (const std::string &lineEnd : {std::string("\r\n"), std::string("\n"), std::string("\r")}) {
        SCOPED_TRACE(lineEnd == "\r" ? "CR" : lineEnd == "\n" ? "LF" : "CR LF");
        // Starts with an empty line and adds another after each record, so blank lines are met at
        // the beginning, between records and at the end.
        std::vector<std::string> lines{""};
        for (const std::string &line : lower.lines()) {
            lines.push_back(line);
            lines.push_back("");
        }
        window->LoadHexFile(writeTextFile(path("lower.hex"), lines, lineEnd).toStdString());
        EXPECT_TRUE(window->btn_save->isEnabled());
        EXPECT_EQ(stateOf(*window), plain);
        EXPECT_EQ(window->get_HexString(1), ":020000040000FA"); // kept upper-cased
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(LoadTest, SameFileTwiceGivesTheSameState)
{
    HexBuilder image = motorolaTurnouts();
    // The low byte 80 of word 62 makes the load add a chip name to panel 3. This gives the second
    // load something it could wrongly append twice.
    image.word(62, 0x3480); // the 16F684/688 family
    load(image);
    const LoadedState once = stateOf(*window);
    const QString panel3 = window->StatusBar1->panelText(3);
    EXPECT_EQ(panel3, path("image.hex") + " (16F684/688)");
    load(image);
    EXPECT_EQ(stateOf(*window), once);
    // Checked separately because LoadedState leaves panel 3 out.
    EXPECT_EQ(window->StatusBar1->panelText(3), panel3);
}

TEST_F(LoadTest, FileWithoutIdHasVersionZeroAfterOneWithIt)
{
    load(motorolaTurnouts());
    ASSERT_EQ(window->FirmwareVersion, 3.54f);

    // Apart from the missing ID record the file equals the one just loaded, so a version or ID
    // text that survives can only be a leftover of the first load.
    writeTextFile(path("noid.hex"), withoutRecord(motorolaTurnouts(), ":08400000"));
    // Ignore lets the load run to its end without an ID, which is why saving is enabled below.
    // Cancel at the same question stops it.
    dialogs.answerMessage(MsgButton::Ignore);
    window->LoadHexFile(pathStd("noid.hex"));
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "In dem HEX-File wurde kein Wert für die ID gefunden.");
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::CancelIgnore);
    EXPECT_EQ(window->FirmwareVersion, 0.0f);
    EXPECT_EQ(window->StatusBar1->panelText(0), "");
    EXPECT_EQ(window->StatusBar1->panelText(1), "");
    EXPECT_EQ(window->IdText, "");
    EXPECT_TRUE(window->btn_save->isEnabled());
}

TEST_F(LoadTest, CancelOrCloseAtTheIdQuestionStopsBeforeTheRows)
{
    load(motorolaTurnouts());
    // Besides lacking the ID, this file has another value in EEPROM byte 1, so it is not just the
    // previous image with a record removed.
    writeTextFile(path("noid.hex"), withoutRecord(motorolaTurnouts().eeprom(1, 0x02), ":08400000"));
    // MsgButton::None stands for a message box closed without choosing a button, and has to act
    // like Cancel.
    for (MsgButton answer : {MsgButton::Cancel, MsgButton::None}) {
        dialogs.answerMessage(answer);
        window->LoadHexFile(pathStd("noid.hex"));
        EXPECT_EQ(window->RowLabel[1]->text(), "Ausgang / Out 1"); // captioned by recognition
        EXPECT_EQ(window->StatusBar1->panelText(2), "");
        EXPECT_EQ(window->RowAddressEdit[1]->text(), "1"); // not decoded: the previous file's
        EXPECT_FALSE(window->btn_save->isEnabled());
        EXPECT_EQ(window->StatusBar1->panelText(3), path("noid.hex"));
    }
    // The recorded messages add up over both rounds: one ID question for each answer makes two.
    EXPECT_EQ(dialogs.messages().size(), 2u); // no configuration question after Cancel
}

TEST_F(LoadTest, MissingConfigurationOffersTheChipFamilyDefault)
{
    struct Case {
        std::uint16_t chipWord; // program word 62: its low byte names the family
        MsgButton answer;
        platform::MsgButtons buttons;
        const char *question;
        const char *config;
    };
    const char *create = "In dem HEX-File wurde kein Config-Wert gefunden. Standard-Wert erzeugen?";
    const char *notice = "In dem HEX-File wurde kein Config-Wert gefunden.";
    // The low byte of the chip word selects the default: 80 gives CC33 and 60 gives CC01, but only
    // after Yes. Ignoring or closing the question leaves "0000". With FF no default is on offer,
    // so the box has an Ignore button alone.
    const std::vector<Case> cases{
        {0x3480, MsgButton::Yes, platform::MsgButtons::YesIgnore, create, "CC33"},
        {0x3480, MsgButton::Ignore, platform::MsgButtons::YesIgnore, create, "0000"},
        {0x3460, MsgButton::Yes, platform::MsgButtons::YesIgnore, create, "CC01"},
        {0x3460, MsgButton::None, platform::MsgButtons::YesIgnore, create, "0000"},
        {0x3FFF, MsgButton::Ignore, platform::MsgButtons::Ignore, notice, "0000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        HexBuilder image = motorolaTurnouts();
        image.word(62, c.chipWord);
        // A value that no case expects. If the load left the old configuration in place, the
        // comparison below would see "ABCD".
        window->ConfigText = "ABCD";
        writeTextFile(path("noconfig.hex"), withoutRecord(image, ":02400E00"));
        // The requests of earlier cases must go first, or the count of one below would fail from
        // the second case on.
        dialogs.clearRecorded();
        dialogs.answerMessage(c.answer);
        window->LoadHexFile(pathStd("noconfig.hex"));
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(dialogs.requests()[0].buttons, c.buttons);
        EXPECT_EQ(window->ConfigText, c.config);
        EXPECT_TRUE(window->btn_save->isEnabled());
    }
}

TEST_F(LoadTest, BadRecordInTheMiddleKeepsThePreviousRows)
{
    load(motorolaTurnouts());
    ASSERT_EQ(window->RowAddressEdit[2]->text(), "5");

    std::vector<std::string> lines = redGreenImage(Track::Dcc).lines();
    // The record is well formed and its checksum is right: 02 + 02 + 10 is 14 hex, and EC brings
    // the sum to 100. Its type is 02, an extended segment address. Placed third, it is met after
    // reading has begun and before the image is complete.
    lines.insert(lines.begin() + 2, ":020000021000EC");
    writeTextFile(path("bad.hex"), lines);
    dialogs.answerMessage(MsgButton::Ok);
    window->LoadHexFile(pathStd("bad.hex"));

    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::None);
    EXPECT_TRUE(dialogs.requests()[0].text.startsWith("E203: "));
    EXPECT_EQ(window->RowAddressEdit[2]->text(), "5");
    EXPECT_EQ(window->StatusBar1->panelText(2), "");
    EXPECT_EQ(window->StatusBar1->panelText(3), path("bad.hex"));
    // The name changes although the load fails, unlike with a file that cannot be opened.
    EXPECT_EQ(window->LastFileName, pathStd("bad.hex"));
    EXPECT_FALSE(window->btn_save->isEnabled());
    EXPECT_TRUE(window->MotorolaFormat); // recognition did not run
    EXPECT_EQ(window->Hex_EE[1], "FF");  // the image was reset
}

TEST_F(LoadTest, FileInNeitherFormatShowsOhneAndNoRow)
{
    load(redGreenImage(Track::Neither));
    EXPECT_EQ(window->StatusBar1->panelText(2), "ohne");
    EXPECT_EQ(window->RowLabel[1]->text(), "Ausgang / Out 1");
    for (int i = 0; i < TFormMain::RowCount; ++i) {
        // isHidden asks for the widget's own flag. isVisible would also be false whenever the
        // window itself is not shown, and so would prove nothing about the rows.
        EXPECT_TRUE(window->RowLabel[i]->isHidden()) << i;
        EXPECT_TRUE(window->RowAddressEdit[i]->isHidden()) << i;
        EXPECT_TRUE(window->RowFunctionEdit[i]->isHidden()) << i;
        EXPECT_TRUE(window->RowRgButton[i]->isHidden()) << i;
    }
    // A following DCC load must bring the rows back, so hiding them is not final.
    load(redGreenImage(Track::Dcc));
    EXPECT_EQ(window->StatusBar1->panelText(2), "DCC");
    EXPECT_FALSE(window->RowAddressEdit[1]->isHidden());
}

TEST_F(LoadTest, VersionDigitThatIsNoDecimalDigitStopsTheLoad)
{
    std::vector<std::string> lines = withoutRecord(motorolaTurnouts(), ":08400000");
    // Replaces the ID record by one with the same address and length. The low bytes of its four
    // words are 1, A, 5 and 4, which would make the version A.54.
    lines.insert(lines.begin() + 1, HexBuilder::record(0x4000, 0, {1, 0, 0x0A, 0, 5, 0, 4, 0}));
    writeTextFile(path("version.hex"), lines);
    EXPECT_THROW(window->LoadHexFile(pathStd("version.hex")), platform::PlatformError);
    // The panel is written before the text is turned into a number, so the unusable version stays
    // visible after the exception.
    EXPECT_EQ(window->StatusBar1->panelText(1), "V A.54");
    EXPECT_FALSE(window->btn_save->isEnabled());
    EXPECT_EQ(window->RowLabel[1]->text(), ""); // no recognition

    // Through the button the error reaches the exception box.
    dialogs.answerOpen(path("version.hex")).expectException();
    window->btn_load->click();
    EXPECT_EQ(dialogs.exceptions().size(), 1u);
    EXPECT_FALSE(window->btn_save->isEnabled());
}

TEST_F(LoadTest, MoreThan1024LinesWarnOnceAndStopAtLine1024)
{
    std::vector<std::string> lines = motorolaTurnouts().lines();
    // Padding with end-of-file records keeps all added lines valid, so only their number can cause
    // the messages.
    while (lines.size() < 3000)
        lines.push_back(":00000001FF");
    const auto firstLines = [&lines](std::size_t count) {
        std::string text;
        for (std::size_t k = 0; k < count; ++k)
            text += lines[k] + "\r\n";
        return text;
    };
    const std::string text = firstLines(lines.size());
    const std::string upTo1029 = firstLines(1029) + std::string(5000, 'x');
    const std::string upTo1100 = firstLines(1100);
    const std::string e206 = "E206: Unerwartete Zeile im File:\nerror\n\nRECLEN (Identifier 1): rr\n"
                             "LOAD OFFSET (Identifier 2): or \nRECTYP (Identifier 3): ";
    // Only the lines up to 1025 are read: neither a line too long to read
    // nor 200 MB without line ends behind them are touched.
    struct Case {
        const char *what;
        std::string content;
        qint64 size;
    };
    const Case cases[] = {
        {"3000 lines", text, static_cast<qint64>(text.size())},
        {"an overlong line 1030", upTo1029, static_cast<qint64>(upTo1029.size())},
        {"a hole after line 1100", upTo1100, 200LL * 1024 * 1024},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(writeSparseFile(path("long.hex"), c.content, c.size));
        dialogs.clearRecorded();
        // One load raises three messages, so three answers are queued: for storing the line, for
        // reading it back and for the record error.
        dialogs.answerMessage(MsgButton::Ok).answerMessage(MsgButton::Ok).answerMessage(MsgButton::Ok);
        window->LoadHexFile(pathStd("long.hex"));

        const std::vector<QString> messages = dialogs.messages();
        ASSERT_EQ(messages.size(), 3u) << c.what;
        EXPECT_EQ(messages[0], "Error: schreiben HexString Bereichsüberschreitung (1024) in set_HexString");
        EXPECT_EQ(messages[1], "Error: lesen HexString Bereichsüberschreitung (1024) in get_HexString");
        EXPECT_EQ(messages[2], QString::fromStdString(e206)) << c.what;
        // The count is one more than the 1024 places, whose last index is 1023: the line that did
        // not fit is counted too.
        EXPECT_EQ(window->HexLineCount, 1025) << c.what;
        EXPECT_EQ(window->HexString[1023], ":00000001FF");
        EXPECT_FALSE(window->btn_save->isEnabled());
    }
}

TEST_F(LoadTest, UnreadableFileChangesNothing)
{
    load(motorolaTurnouts());
    const LoadedState before = stateOf(*window);
    const std::string name = window->LastFileName;
    EXPECT_THROW(window->LoadHexFile(pathStd("missing.hex")), platform::PlatformError);
    // A folder exists but cannot be read as a file, so checking for existence alone would not be
    // enough.
    EXPECT_THROW(window->LoadHexFile(dir.path().toStdString()), platform::PlatformError); // a folder
    EXPECT_EQ(stateOf(*window), before);
    EXPECT_EQ(window->LastFileName, name);
    EXPECT_EQ(window->StatusBar1->panelText(3), QString::fromStdString(name));
    EXPECT_TRUE(window->btn_save->isEnabled());

    window->LoadHexFile(""); // an empty name does nothing
    EXPECT_EQ(stateOf(*window), before);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(LoadTest, LoadButtonAsksWithTheFilterAndTheLastNameThenFindsNeighbours)
{
    dialogs.cancelOpen();
    window->btn_load->click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].filter, "HEX|*.hex|TXT|*.txt|*.*|*.*");
    // Cancelling the first dialog leaves the start text in the panel, as no file name has replaced
    // it.
    EXPECT_EQ(window->StatusBar1->panelText(3), " HEX Varni V0.992 vom 20. Nov. 2014");

    motorolaTurnouts().writeTo(path("a.hex"));
    motorolaTurnouts().writeTo(path("b.hex"));
    dialogs.answerOpen(path("b.hex"));
    window->btn_load->click();
    EXPECT_TRUE(window->btn_save->isEnabled());
    // The folder now holds a.hex and b.hex, so the neighbour before b.hex is a.hex.
    EXPECT_EQ(window->PrevFileName, pathStd("a.hex"));

    dialogs.cancelOpen();
    window->btn_load->click();
    // The dialog opens with the name of the last loaded file, here b.hex.
    EXPECT_EQ(dialogs.requests().back().fileName, path("b.hex"));
    EXPECT_EQ(window->PrevFileName, pathStd("a.hex")); // a cancelled dialog changes nothing

    // A file that cannot be read: the exception box, nothing changed.
    dialogs.answerOpen(path("gone.hex")).expectException();
    window->btn_load->click();
    ASSERT_EQ(dialogs.exceptions().size(), 1u);
    EXPECT_TRUE(dialogs.exceptions()[0].contains("gone.hex"));
    EXPECT_EQ(window->LastFileName, pathStd("b.hex"));
}

TEST_F(LoadTest, ALoadHidesThePreviousPage)
{
    HexBuilder kelvo = motorolaTurnouts();
    kelvo.word(0, 0x3008); // code 8 has the extras page
    load(kelvo);
    ASSERT_FALSE(window->FrameZusatz1->isHidden());
    // The second image has no code 8 in word 0, so the page has to disappear and the window return
    // to its normal size.
    load(motorolaTurnouts(), "plain.hex");
    EXPECT_TRUE(window->FrameZusatz1->isHidden());
    EXPECT_EQ(window->size(), QSize(712, 619));
}

using CommandLine = MainWindowTest;

TEST_F(CommandLine, MissingFileEndsTheConstructionAndClearsFormMain)
{
    // The fixture's window has to go first, because FormMain points to it. Otherwise the null
    // check below could not be tied to the failed construction.
    window.reset();
    EXPECT_THROW(TFormMain(nullptr, path("missing.hex")), platform::PlatformError);
    // An exception in the constructor leaves no object behind, so a FormMain still set would point
    // to freed memory.
    EXPECT_EQ(FormMain, nullptr);
}

TEST_F(CommandLine, ReadableFileIsLoadedBeforeTheWindowShows)
{
    window.reset();
    HexBuilder image = redGreenImage(Track::Dcc);
    rowBytes(image, 1, 0x79, 0xF0, 0x05);
    image.writeTo(path("start.hex"));
    // The constructor alone does the loading: show is not called here, yet the rows and the save
    // button are already set.
    TFormMain started(nullptr, path("start.hex"));
    EXPECT_EQ(FormMain, &started);
    EXPECT_EQ(started.StatusBar1->panelText(3), path("start.hex"));
    EXPECT_EQ(started.RowAddressEdit[1]->text(), "1");
    EXPECT_TRUE(started.btn_save->isEnabled());
    EXPECT_EQ(started.PrevFileName, "");
    EXPECT_EQ(started.NextFileName, "");
}
