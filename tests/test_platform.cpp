/*
 * Checks the platform helpers on their own: number conversion, text files read by lines, INI
 * editing, guarded handlers, dialogs, web addresses, the up-down control and the canvas. Many
 * tests are tables run through one loop, with the row's text or label in the failure output. Where
 * the user would be asked, ScriptedDialogs plays back answers and records the requests, so answers
 * must be queued before the call that needs them. The test of dialog titles opens real Qt dialogs
 * instead and closes each one as it appears. Files are written to a temporary folder that goes
 * away with its test.
 */
#include "platform/Canvas.h"
#include "platform/NumberConversion.h"
#include "platform/QtDialogs.h"
#include "platform/TextFile.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"
#include "support/FileFixtures.h"
#include "support/ModalDialogCloser.h"
#include "support/SplitLines.h"

#include "platform/FileDialog.h"
#include "platform/Guard.h"
#include "platform/IniText.h"
#include "platform/PlatformError.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

// The whole text has to be a number: blanks, separators, hex prefixes and trailing letters make it
// fail. On failure the caller's variable keeps its value, so a default set beforehand survives.
TEST(NumberConversion, AcceptsOnlySignedDecimalIntegersOf32Bits)
{
    struct Case {
        const char *text;
        bool converts;
        int value;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
    // As text, that number is one too large and must be refused, not wrapped to a negative value.
    const Case cases[] = {
        {"0", true, 0},          {"42", true, 42},     {"-7", true, -7},
        {"+12", true, 12},       {"007", true, 7},     {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},        {"2147483648", false, 0},
        {"", false, 0},          {"-", false, 0},      {" 5", false, 0},
        {"5 ", false, 0},        {"1.5", false, 0},    {"1,5", false, 0},
        {"$FF", false, 0},       {"0x10", false, 0},   {"12a", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case &c : cases) {
        // No row converts to 12345, so a write to the variable on failure cannot go unnoticed.
        int value = 12345;
        EXPECT_EQ(platform::tryStrToInt(c.text, value), c.converts) << c.text;
        if (c.converts)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, 12345) << c.text;
    }
    EXPECT_THROW(platform::strToInt("x"), platform::PlatformError);
}

TEST(NumberConversion, FractionsUseTheDecimalComma)
{
    EXPECT_DOUBLE_EQ(platform::strToFloat("0,5"), 0.5);
    EXPECT_DOUBLE_EQ(platform::strToFloat("3"), 3.0);
    EXPECT_THROW(platform::strToFloat("abc"), platform::PlatformError);
    EXPECT_THROW(platform::strToFloat(""), platform::PlatformError);
    // Common C and C++ parsers accept these words as numbers; here they must throw like other
    // text.
    for (const char *notANumber : {"nan", "NaN", "inf", "-inf"})
        EXPECT_THROW(platform::strToFloat(notANumber), platform::PlatformError) << notANumber;
}

TEST(TextFile, WritesCrLfAndKeepsTheOldFileWhenTheWriteFails)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("out.hex");
    platform::writeTextLines(name, {":00000001FF", "x"});
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the CR LF pairs show as written. The last
    // line gets its end too.
    EXPECT_EQ(file.readAll(), QByteArray(":00000001FF\r\nx\r\n"));
    file.close();

    EXPECT_THROW(platform::writeTextLines(dir.filePath("missing/out.hex"), {"a"}), platform::PlatformError);
    EXPECT_THROW(platform::readTextLines(dir.filePath("nothing.hex"), 10), platform::PlatformError);
}

// The reader returns at most limit lines and at most 4096 bytes of each. CR LF, a lone LF and a
// lone CR each end one line.
TEST(TextFile, SplitsLinesReadsNoMoreThanAskedAndCutsAndMarksOverlongOnes)
{
    QTemporaryDir dir;
    // The two lengths on either side of the limit: 4096 bytes are kept whole and unmarked, 4097
    // lose the last byte and are marked.
    const std::string x4096(4096, 'x');
    const std::string y4097 = x4096 + "y";
    // A CR LF whose CR ends the first 64 KiB read: 4095 + 2 bytes, then
    // fifteen lines of 4094 + 2, put the sixteenth CR at byte 65535.
    std::string split = std::string(4095, 'a') + "\r\n";
    for (int i = 0; i < 15; ++i)
        split += std::string(4094, 'b') + "\r\n";
    split += "c";
    // Seventeen lines are expected. If the CR and LF split between two reads counted as two ends,
    // an empty line would appear before "c". No line exceeds 4096 bytes, so none is marked.
    std::vector<std::string> splitLines{std::string(4095, 'a')};
    splitLines.insert(splitLines.end(), 15, std::string(4094, 'b'));
    splitLines.push_back("c");
    // A line filling two reads but for its CR, the second read's last byte;
    // the LF begins the third.
    const std::string across = std::string(131071, 'd') + "\r\ne";

    struct Case {
        const char *what;
        std::string content;
        std::size_t limit;
        std::vector<std::string> lines;
        // Positions in lines, counted from 0. In "two too long" they are 0 and 3, as an empty line
        // and "z" stand between the cut ones. An overlong line beyond the limit is neither
        // returned nor marked.
        std::vector<std::size_t> longLines;
    };
    const Case cases[] = {
        {"CR LF, LF and CR", "a\r\nb\nc\rd", 10, {"a", "b", "c", "d"}, {}},
        {"a last line end adds no line", "a\r\n", 10, {"a"}, {}},
        {"empty lines count", "a\n\nb\n", 10, {"a", "", "b"}, {}},
        {"empty file", "", 10, {}, {}},
        {"fewer lines than the limit", "a\r\nb\nc", 5, {"a", "b", "c"}, {}},
        {"as many as the limit", "a\r\nb\r\n", 2, {"a", "b"}, {}},
        {"more than the limit", "a\r\nb\r\nc\r\n", 2, {"a", "b"}, {}},
        {"empty lines up to the limit", "\n\n\nd", 2, {"", ""}, {}},
        {"lone CRs", "a\r\rb", 5, {"a", "", "b"}, {}},
        {"longest line", x4096 + "\r\ny", 5, {x4096, "y"}, {}},
        {"longest line without line end", x4096, 5, {x4096}, {}},
        {"one character too long", y4097 + "\r\nz", 5, {x4096, "z"}, {0}},
        {"too long without line end", "a\r\n" + y4097, 5, {"a", x4096}, {1}},
        {"too long after the limit", "a\r\n" + y4097, 1, {"a"}, {}},
        {"two too long", y4097 + "\r\n\nz\r" + y4097 + "\nw", 9, {x4096, "", "z", x4096, "w"}, {0, 3}},
        {"too long across reads", across, 5, {std::string(4096, 'd'), "e"}, {0}},
        {"CR LF across two reads", split, 100, splitLines, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = dir.filePath("case.txt");
        // The size passed is the content's own length, so the file has no hole and ends with the
        // last byte of the row.
        ASSERT_TRUE(writeSparseFile(name, c.content, static_cast<qint64>(c.content.size())));
        const platform::TextLines read = platform::readMarkedTextLines(name, c.limit);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.longLines, c.longLines);
        // isLong must give the same answer as the list of positions, for the marked lines and the
        // others.
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const bool isLong = std::find(c.longLines.begin(), c.longLines.end(), i) != c.longLines.end();
            EXPECT_EQ(read.isLong(i), isLong) << i;
        }
        EXPECT_EQ(platform::readTextLines(name, c.limit), c.lines);
    }

    // A file of 200 MB, nearly all of it a hole without line ends: three
    // lines are read at once, without touching the rest; a fifth line runs
    // through the hole and keeps its first 4096 bytes.
    const QString huge = dir.filePath("huge.txt");
    ASSERT_TRUE(writeSparseFile(huge, "1\r\n2\r\n3\r\n4\r\n", 200LL * 1024 * 1024));
    EXPECT_EQ(platform::readTextLines(huge, 3), (std::vector<std::string>{"1", "2", "3"}));
    const platform::TextLines five = platform::readMarkedTextLines(huge, 5);
    // A hole reads as zero bytes, and these are no line ends. The fifth line is therefore cut to
    // 4096 zeros and marked at position 4.
    EXPECT_EQ(five.lines, (std::vector<std::string>{"1", "2", "3", "4", std::string(4096, '\0')}));
    EXPECT_EQ(five.longLines, std::vector<std::size_t>{4});
}

TEST(TextFile, RefusesToReadWhatIsNoRegularFile)
{
    QTemporaryDir dir;
    const std::vector<SpecialFile> files = specialFiles(dir.path());
    // An empty or short list would let the loop pass without testing much, so at least three kinds
    // of file are required.
    ASSERT_GE(files.size(), 3u);
    for (const SpecialFile &file : files) {
        // Caught by hand instead of with EXPECT_THROW, because the message is checked as well: it
        // must name the file. Getting past the read is a failure in itself.
        try {
            platform::readTextLines(file.fileName, 10);
            ADD_FAILURE() << file.kind;
        } catch (const platform::PlatformError &error) {
            EXPECT_EQ(error.message(), QString("Datei %1 kann nicht geöffnet werden.").arg(file.fileName))
                << file.kind;
        }
    }
}

// Section and key match in any letter case, and blanks around the key are dropped. The value is
// all that follows the first "=", blanks and ";" included. An empty value is found as "", while a
// missing key gives nullopt.
TEST(IniText, FindsTheFirstKeyOfTheSectionAndGivesItsRawValue)
{
    struct Case {
        const char *text;
        const char *section;
        const char *key;
        std::optional<std::string> value;
    };
    // A header without "]" opens no section, and a key above the first header belongs to none. A
    // section may occur twice: in the last row the search goes on past [B] and finds k under the
    // second [A].
    const std::vector<Case> cases{
        {"[A]\r\nk=v", "A", "k", "v"},
        {"[A]\rk=1\rk=2\r", "a", "K", "1"},
        {"[a]\n k = v \n", "A", "k", " v "},
        {"[A]\nk==v;w\n", "A", "k", "=v;w"},
        {"[A]\nk=\n", "A", "k", ""},
        {"[A\nk=v\n", "A", "k", std::nullopt},
        {"k=v\n[A]\n", "A", "k", std::nullopt},
        {"[A]\n# k=v\n; k=w\nk\n", "A", "k", std::nullopt},
        {"[A]\n[B]\nk=v\n", "A", "k", std::nullopt},
        {"[A]\nx=1\n[B]\nx=2\n[A]\nk=3\n", "A", "k", "3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::IniText(c.text).value(c.section, c.key), c.value) << c.text;
}

// The first line end is a lone CR, so added lines end with CR. Changing k replaces only the value:
// the key's spelling and its LF stay. A new section is set off by a blank line, hence the two CRs
// before [B].
TEST(IniText, AddedLinesTakeTheFirstLineEnd)
{
    platform::IniText ini("[A]\rk=1\n");
    ini.setValue("a", "K", "2");
    ini.setValue("A", "j", "3");
    ini.setValue("B", "x", "4");
    EXPECT_EQ(ini.text(), "[A]\rk=2\nj=3\r\r[B]\rx=4\r");
}

namespace {

// True if the lines of part occur in whole in the same order, with other lines allowed between
// them. Each line of whole is used once at most, so a repeated line must be there as often as in
// part. An empty part fits anything.
bool inOrderWithin(const std::vector<std::string> &part, const std::vector<std::string> &whole)
{
    std::size_t matched = 0;
    for (const std::string &line : whole)
        if (matched < part.size() && line == part[matched])
            ++matched;
    return matched == part.size();
}

} // namespace

// A CR directly before an LF reads as one line end. A line added with a lone CR in front of a
// blank LF line would swallow that blank line, so it gets CR LF instead, as "y=" does in the first
// row.
TEST(IniText, AddedLinesNeverJoinANeighboursLineEnd)
{
    struct Setting {
        const char *section;
        const char *key;
        const char *value;
    };
    struct Case {
        const char *what;
        std::string before;
        // Applied one after the other to the same text, so a later setting meets the line ends an
        // earlier one wrote.
        std::vector<Setting> settings; // keys the text does not hold yet
        std::string after;
        std::vector<std::string> linesAfter;
    };
    // The join threatens from the other side too: after "k=1" with a lone CR, a blank line of LF
    // alone would merge with it, so it becomes CR LF. Where the following text starts with CR,
    // nothing can join and the file's own line end is kept. A last line without an end first
    // receives one.
    const std::vector<Case> cases{
        {"an added line with a lone CR before a blank LF line",
         "; mine\r[Raster]\nx=0\n\n[Other]\r\nk=v",
         {{"Raster", "y", ""}},
         "; mine\r[Raster]\nx=0\ny=\r\n\n[Other]\r\nk=v",
         {"; mine", "[Raster]", "x=0", "y=", "", "[Other]", "k=v"}},
        {"two added lines before a blank LF line",
         "; c\r[A]\nx=0\n\n",
         {{"A", "y", "1"}, {"A", "z", "2"}},
         "; c\r[A]\nx=0\ny=1\r\nz=2\r\n\n",
         {"; c", "[A]", "x=0", "y=1", "z=2", ""}},
        {"a key added after a header that a blank LF line follows",
         "; c\r[A]\n\n[B]\n",
         {{"A", "j", "1"}},
         "; c\r[A]\nj=1\r\n\n[B]\n",
         {"; c", "[A]", "j=1", "", "[B]"}},
        {"the blank LF line before a new section after a lone CR",
         "[A]\nk=1\r",
         {{"B", "x", "2"}},
         "[A]\nk=1\r\r\n[B]\nx=2\n",
         {"[A]", "k=1", "", "[B]", "x=2"}},
        {"a lone CR before a blank CR LF line stays",
         "[A]\rk=1\r\n\r\n[B]\r\n",
         {{"A", "j", "2"}},
         "[A]\rk=1\r\nj=2\r\r\n[B]\r\n",
         {"[A]", "k=1", "j=2", "", "[B]"}},
        {"a blank CR LF line after a lone CR stays",
         "[A]\r\nk=1\r",
         {{"B", "x", "2"}},
         "[A]\r\nk=1\r\r\n[B]\r\nx=2\r\n",
         {"[A]", "k=1", "", "[B]", "x=2"}},
        {"a last line without end, lone CR ends",
         "[A]\rk=1",
         {{"A", "j", "2"}, {"B", "x", "3"}},
         "[A]\rk=1\rj=2\r\r[B]\rx=3\r",
         {"[A]", "k=1", "j=2", "", "[B]", "x=3"}},
        {"a last line without end after a lone CR, LF ends",
         "[A]\nk=1\rm=2",
         {{"B", "x", "3"}},
         "[A]\nk=1\rm=2\n\n[B]\nx=3\n",
         {"[A]", "k=1", "m=2", "", "[B]", "x=3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::IniText ini(c.before);
        for (const Setting &setting : c.settings)
            ini.setValue(setting.section, setting.key, setting.value);
        EXPECT_EQ(ini.text(), c.after);

        // Checks the table itself: the expected text, split by the test's own helper, must give
        // the lines written out by hand.
        EXPECT_EQ(splitLines(c.after), c.linesAfter);
        // No line that was there before may vanish, change or move.
        EXPECT_TRUE(inOrderWithin(splitLines(c.before), splitLines(c.after)));
        // Read anew from the text, so the values are shown to be in the text and not just in the
        // object that set them.
        const platform::IniText reread(ini.text());
        for (const Setting &setting : c.settings)
            EXPECT_EQ(reread.value(setting.section, setting.key), setting.value) << setting.key;
    }
}

// Stored as it is, such a text would become several lines: "a\n[B]\nc=d" would open a section [B]
// with a key c. setValue leaves the whole text unchanged and throws nothing.
TEST(IniText, ANameOrValueHoldingCrOrLfIsNotStored)
{
    struct Case {
        const char *section;
        const char *key;
        const char *value;
    };
    const std::vector<Case> cases{
        {"A", "k", "x\ny"},   {"A", "k", "x\ry"},        {"A", "k", "x\r\ny"},
        {"A", "k", "\n"},     {"A", "j", "a\n[B]\nc=d"}, {"B", "x", "v\r"},
        {"A\n[B]", "k", "v"}, {"A", "k\nj", "v"},        {"C\r", "k", "v"},
    };
    // k exists in [A], so the rows try replacing a value as well as adding a key and adding a
    // section.
    const std::string before = "[A]\r\nk=1\r\n";
    for (const Case &c : cases) {
        platform::IniText ini(before);
        ini.setValue(c.section, c.key, c.value);
        EXPECT_EQ(ini.text(), before) << c.section << "/" << c.key << "=" << c.value;
    }
}

TEST(Guard, ShowsEveryExceptionOfAHandlerAndTheProgramGoesOn)
{
    struct Case {
        std::function<void()> raise;
        QString shown;
    };
    const std::vector<Case> cases = {
        {[] { throw platform::PlatformError("Datei a.hex kann nicht geöffnet werden."); },
         "Datei a.hex kann nicht geöffnet werden."},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw std::runtime_error("vector::_M_range_check"); }, "vector::_M_range_check"},
    };
    for (const Case &c : cases) {
        // New for each case, so the counts of exceptions and requests start at zero.
        ScriptedDialogs dialogs;
        QPushButton button;
        int runs = 0;
        bool raise = true;
        // Qt does not support exceptions that leave a slot, so the wrapper has to catch them
        // inside the handler. The lambda holds raise by reference, which lets the test switch the
        // throwing off later without connecting again.
        QObject::connect(&button, &QPushButton::clicked, &button, platform::guarded([&] {
            ++runs;
            if (raise)
                c.raise();
        }));
        button.show();
        // Announced before the click, because the exception is shown while the click is handled.
        dialogs.expectException();
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{c.shown});

        // The handler runs again on the next click.
        raise = false;
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(runs, 2) << c.shown.toStdString();
        // Still the one request from the first click: the second run threw nothing and showed
        // nothing.
        EXPECT_EQ(dialogs.requests().size(), 1u) << c.shown.toStdString();
    }
}

TEST(FileDialog, AddsTheDefaultExtensionAndAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("old.hex"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    ScriptedDialogs dialogs;
    platform::FileDialog save(platform::FileDialog::Kind::Save);
    save.filter = "HEX|*.hex|TXT|*.txt|*.*|*.*";
    save.defaultExt = "hex";
    save.overwritePrompt = true;

    dialogs.answerSave(dir.filePath("new"));
    // "new" becomes "new.hex", which does not exist, so no question comes up and no message answer
    // is queued.
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.fileName, dir.filePath("new.hex"));

    // No at the overwrite question returns to the dialog; cancelling it ends.
    dialogs.answerSave(dir.filePath("old")).answerMessage(platform::MsgButton::No).cancelSave();
    // "old" does not exist but "old.hex" does. The question appears only if the extension is added
    // before the check for an existing file.
    EXPECT_FALSE(save.execute());
    dialogs.answerSave(dir.filePath("old.hex")).answerMessage(platform::MsgButton::Yes);
    EXPECT_TRUE(save.execute());
    // One question each for the No and the Yes; saving under the new name asked none.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1], platform::overwriteQuestion(dir.filePath("old.hex")));
    EXPECT_EQ(dialogs.requests().front().filter, "HEX|*.hex|TXT|*.txt|*.*|*.*");
    EXPECT_EQ(dialogs.requests().front().defaultExt, "hex");
}

TEST(QtDialogs, TranslateFiltersAndLineBreaks)
{
    // Labels and patterns alternate between the bars. Each pattern is also given in capitals, so
    // that A.HEX shows where matching heeds letter case. "*.*" turns into "*", which also takes in
    // names without a dot.
    EXPECT_EQ(platform::qtFileFilter("HEX|*.hex|TXT|*.txt|*.*|*.*"),
              "HEX (*.hex *.HEX);;TXT (*.txt *.TXT);;*.* (*)");
    EXPECT_EQ(platform::messageText("a\rb\r\nc"), "a\nb\nc");
}

namespace
{

// Runs a call that opens a modal dialog, and closes the dialog as soon as it
// shows; gives the title it showed.
QString titleOfTheDialogOpenedBy(const std::function<void()> &open)
{
    // Stays as it is if no dialog appears, so the comparison then fails with a readable text.
    QString title = "(no dialog)";
    // Must be in place before open() runs: a modal call returns only once its dialog is closed, so
    // nothing after it could do the closing.
    const ModalDialogCloser escape([&](QDialog *dialog) { title = dialog->windowTitle(); });
    open();
    return title;
}

} // namespace

TEST(QtDialogs, BoxesAndFileDialogsCarryTheApplicationsTitle)
{
    platform::QtDialogs dialogs;
    const platform::FileRequest request{"HEX|*.hex", QString(), "hex"};
    const std::vector<std::pair<const char *, std::function<void()>>> cases{
        {"warning", [&] { dialogs.message(platform::MsgIcon::Warning, "x", platform::MsgButtons::YesNo); }},
        {"plain box", [&] { dialogs.message(platform::MsgIcon::None, "x", platform::MsgButtons::Ok); }},
        {"exception box", [&] { dialogs.showException("x"); }},
        {"open dialog", [&] { dialogs.openFileName(request); }},
        {"save dialog", [&] { dialogs.saveFileName(request); }},
    };
    for (const auto &[kind, open] : cases)
        EXPECT_EQ(titleOfTheDialogOpenedBy(open), "HEX Varnitor") << kind;
}

// Qt appends a display name, once one is set, to every window's title bar;
// the main window's title bar shows its caption alone, so none is set: the
// display name is still the application's name.
TEST(ApplicationSetup, SetsTheNameButNoDisplayNameForTitleBars)
{
    EXPECT_EQ(QApplication::applicationName(), "HEX Varnitor");
    // Without a display name of its own, Qt returns the application name in its place. If the
    // display name follows the change to "probe", none has been set.
    QApplication::setApplicationName("probe");
    const QString displayName = QApplication::applicationDisplayName();
    // Restored before the check, since the name is shared by the whole process and the test of
    // dialog titles expects it.
    QApplication::setApplicationName("HEX Varnitor");
    EXPECT_EQ(displayName, "probe");
}

// Other schemes and a path without a scheme are dropped without an error; the two web addresses
// arrive unchanged and in order.
TEST(WebAddress, OnlyHttpAndHttpsAreOpened)
{
    ScriptedDialogs dialogs;
    platform::openWebAddress("https://example.org/a.htm");
    platform::openWebAddress("http://example.org");
    platform::openWebAddress("file:///etc/passwd");
    platform::openWebAddress("javascript:alert(1)");
    platform::openWebAddress("/bau_pic/x.htm");
    EXPECT_EQ(dialogs.urls(), (std::vector<QString>{"https://example.org/a.htm", "http://example.org"}));
}

TEST(UpDown, StepsFromTheEditsNumberWithinItsRange)
{
    QLineEdit edit;
    platform::UpDown upDown;
    upDown.setAssociate(&edit);
    upDown.setRange(1, 50);
    upDown.setPosition(10);
    EXPECT_EQ(edit.text(), "10");
    // Typed into the edit without telling the control, whose position is still 10. The step must
    // start from the 49 in the edit.
    edit.setText("49");
    upDown.stepUp();
    EXPECT_EQ(edit.text(), "50");
    // At the upper end a further step changes nothing; it does not wrap to 1.
    upDown.stepUp();
    EXPECT_EQ(edit.text(), "50");
    edit.setText("abc"); // no number: the last position counts
    upDown.stepDown();
    EXPECT_EQ(edit.text(), "49");
    upDown.setPosition(-3);
    // A position outside the range is moved to the nearest limit, here from -3 to 1.
    EXPECT_EQ(upDown.position(), 1);
}

TEST(Canvas, RectanglesCoverTheirLeftTopButNotTheirRightBottomEdge)
{
    platform::Canvas canvas;
    canvas.resize(20, 20);
    canvas.brush = QBrush(Qt::white);
    canvas.clear();
    canvas.brush = QBrush(Qt::red);
    // Without a pen only the filling is drawn, so the pixels show the area itself: columns 2 to 4
    // and rows 3 to 5.
    canvas.pen = QPen(Qt::NoPen);
    canvas.rectangle(2, 3, 5, 6);
    EXPECT_EQ(canvas.pixel(2, 3), QColor(Qt::red));
    EXPECT_EQ(canvas.pixel(4, 5), QColor(Qt::red));
    EXPECT_EQ(canvas.pixel(5, 5), QColor(Qt::white));
    EXPECT_EQ(canvas.pixel(4, 6), QColor(Qt::white));
    canvas.rectangle(8, 8, 8, 12); // empty: nothing
    EXPECT_EQ(canvas.pixel(8, 8), QColor(Qt::white));

    canvas.pen = QPen(Qt::black);
    canvas.moveTo(0, 10);
    // The end point is left out, as with the rectangle's right edge: the line covers x = 0 to 4.
    canvas.lineTo(5, 10);
    EXPECT_EQ(canvas.pixel(0, 10), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(4, 10), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(5, 10), QColor(Qt::white));
}

// A black outline round a red filling, also where the picture's edge cuts
// the rectangle: every outline pixel inside the picture is black.
TEST(Canvas, OutlineRunsRoundTheFillingAlsoWhereTheEdgeCutsIt)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    // One rectangle lies inside the 20 by 20 picture; the others are cut at the top left, left,
    // bottom right and on all sides. In the last the outline falls on -1 and 20, just outside, so
    // the whole picture must be red.
    const std::vector<Case> cases{{2, 3, 8, 9}, {-3, -2, 3, 4}, {-3, 5, 3, 11}, {16, 17, 22, 23}, {-1, -1, 21, 21}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        platform::Canvas canvas;
        canvas.resize(20, 20);
        canvas.brush = QBrush(Qt::white);
        canvas.clear();
        canvas.pen = QPen(Qt::black);
        canvas.brush = QBrush(Qt::red);
        canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
                // The right and bottom edges do not belong to the rectangle, so the outline's last
                // column is x2 - 1. For 2,3 - 8,9 it runs along columns 2 and 7 and rows 3 and 8.
                const bool edge = x == c.x1 || x == c.x2 - 1 || y == c.y1 || y == c.y2 - 1;
                const QColor expected = !inside ? Qt::white : edge ? Qt::black : Qt::red;
                EXPECT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
            }
    }
}

TEST(Canvas, DrawsAtItsOwnSizeAlsoBeforeItIsShown)
{
    // Declared before the canvas so that it is destroyed after it. In the other order the parent
    // would delete a child that lives on the stack.
    QWidget hiddenParent;
    platform::Canvas canvas(&hiddenParent);
    canvas.setGeometry(0, 0, 50, 30); // no resize event while hidden
    canvas.brush = QBrush(Qt::blue);
    canvas.fillRect(40, 20, 50, 30);
    // The drawing call has to bring the image to the widget's current size itself; otherwise the
    // corner filled here would lie outside it.
    EXPECT_EQ(canvas.image().size(), QSize(50, 30));
    EXPECT_EQ(canvas.pixel(49, 29), QColor(Qt::blue));
}
