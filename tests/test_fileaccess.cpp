// Every file the program reads, chosen as a user would: names that are no
// regular file, lines longer than a reader holds, files far longer than a
// reader uses, long refused lines in the record boxes; and saving over a
// file in a folder the user may not write to.

#include "support/InfoFixtures.h"
#include "support/ServoAddressFixtures.h"
#include "support/FileFixtures.h"
#include "support/Unprivileged.h"

#include "app/info/Dlg_info.h"
#include "pages/Frame_morv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <functional>
#include <sys/stat.h>

void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using platform::MsgButton;

constexpr qint64 k200MB = 200LL * 1024 * 1024;

// The four ways a file is read: "HEX laden", the servo page's curve and
// setup "laden", and the info dialog's comparison.
enum class Reader { Hex, Curve, Setup, Compare };
const Reader kReaders[] = {Reader::Hex, Reader::Curve, Reader::Setup, Reader::Compare};

const char *nameOf(Reader reader)
{
    switch (reader) {
    case Reader::Hex:
        return "HEX laden";
    case Reader::Curve:
        return "Kurve laden";
    case Reader::Setup:
        return "Setup laden";
    case Reader::Compare:
        return "vergleiche";
    }
    return "";
}

std::string crlf(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

// What a user sees and what the next save or apply starts from.
struct Seen {
    std::array<std::string, TFormMain::RomSize> rom;
    std::array<std::string, TFormMain::EeSize> ee;
    std::string lastFile, previous, next;
    QString panel3, compared1, compared2;
    ::ServoTable servo;
    bool saveEnabled, applyEnabled;
    QStringList eeMemo, romMemo;
    bool operator==(const Seen &) const = default;
};

class FileReading : public ServoPageTest {
protected:
    void SetUp() override
    {
        ServoPageTest::SetUp();
        image = servoFirmware(0xD3);
        load(image);
        ASSERT_TRUE(window->btn_save->isEnabled());
        dialog = std::make_unique<TfrmInfo>(window.get());
        dialogs.cancelOpen(); // empties the memos
        dialog->btn_compare->click();
        dialogs.clearRecorded();
    }
    void TearDown() override
    {
        dialog.reset();
        ServoPageTest::TearDown();
    }

    TFrameMorv &page() const { return *window->FrameMorv1; }

    Seen seen() const
    {
        return {window->Hex_ROM,
                window->Hex_EE,
                window->LastFileName,
                window->PrevFileName,
                window->NextFileName,
                window->StatusBar1->panelText(3),
                dialog->StatusBar1->panelText(0),
                dialog->StatusBar1->panelText(1),
                page().ServoTable,
                window->btn_save->isEnabled(),
                page().servo_btn_uebernehmen->isEnabled(),
                dialog->eepromLines(),
                dialog->romLines()};
    }

    // Chooses the file in the reader's open dialog; the answer to the box
    // expected after it, if any, is queued by more().
    void read(Reader reader, const QString &file, const std::function<void()> &more = {})
    {
        dialogs.answerOpen(file);
        if (more)
            more();
        switch (reader) {
        case Reader::Hex:
            window->btn_load->click();
            break;
        case Reader::Curve:
            page().servo_load_1->click();
            break;
        case Reader::Setup:
            page().servo_load_all->click();
            break;
        case Reader::Compare:
            dialog->btn_compare->click();
            break;
        }
    }

    // The reader refuses the file with this text in the exception box and
    // changes nothing.
    void expectRefused(Reader reader, const QString &file, const char *text)
    {
        SCOPED_TRACE(nameOf(reader));
        const Seen before = seen();
        dialogs.clearRecorded();
        read(reader, file, [this] { dialogs.expectException(); });
        ASSERT_EQ(dialogs.requests().size(), 2u); // the open dialog, the exception box
        EXPECT_EQ(dialogs.exceptions().front(), QString(text).arg(file));
        EXPECT_TRUE(seen() == before);
    }

    HexBuilder image;
    std::unique_ptr<TfrmInfo> dialog;
};

} // namespace

TEST_F(FileReading, WhatIsNoRegularFileIsRefusedBeforeAnythingChanges)
{
    const std::vector<SpecialFile> files = specialFiles(dir.path());
    ASSERT_GE(files.size(), 4u); // at least the devices, the FIFO and the folder
    for (const SpecialFile &file : files) {
        SCOPED_TRACE(file.kind);
        for (Reader reader : kReaders)
            expectRefused(reader, file.fileName, "Datei %1 kann nicht geöffnet werden.");
    }
}

TEST_F(FileReading, AHexLineLongerThan4096CharactersReadsAsTheWholeLine)
{
    const std::string blanks(5000, ' ');
    // A good record followed by blanks, last before the end record.
    std::vector<std::string> hex = image.lines();
    hex.insert(hex.end() - 1, HexBuilder::record(0x1F00, 0, {0x35, 0x12}) + blanks);
    ASSERT_NE(window->Hex_ROM[0x1F00], "35");
    read(Reader::Hex, writeTextFile(path("blanks.hex"), hex));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.exceptions().empty());
    EXPECT_EQ(window->Hex_ROM[0x1F00], "35");
    EXPECT_EQ(window->Hex_ROM[0x1F01], "12");
    EXPECT_EQ(window->RomMaxIndex, 0x1F01);
    EXPECT_TRUE(window->btn_save->isEnabled());

    // Its twin whose long record holds another first byte differs there only.
    hex[hex.size() - 2] = HexBuilder::record(0x1F00, 0, {0x36, 0x12}) + blanks;
    read(Reader::Compare, writeTextFile(path("twin.hex"), hex));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(
        dialog->romLines(),
        (QStringList{"ROM 0x1F00/$0F80:  File1:0x35 - File2:0x36", " ", "   1 gefundene Unterschiede im ROM",
                     "   0 gefundene Unterschiede in ID", "   0 gefundene Unterschiede in Config"}));

    // The end and address records are compared as whole lines: with the
    // blanks they are refused, quoted with their first 600 characters.
    const struct {
        const char *record, *head, *fields;
    } refused[] = {
        {":00000001FF", "E202: Unerwarteter End File Record:\n",
         "\n\nRECLEN (Identifier 1): 00\nLOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 01"},
        {":020000040000FA", "E205: Unerwarteter Extendet Linear Address Record:\n",
         "\n\nRECLEN (Identifier 1): 02\nLOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 04"},
    };
    for (const auto &record : refused) {
        SCOPED_TRACE(record.record);
        std::vector<std::string> lines = image.lines();
        lines.insert(lines.begin() + 1, record.record + blanks);
        const QString file = writeTextFile(path("refused.hex"), lines);
        const QString expected = QString::fromLatin1(record.head) + QString::fromLatin1(record.record) +
                                 QString(600 - std::strlen(record.record), ' ') + "..." +
                                 QString::fromLatin1(record.fields);
        for (Reader reader : {Reader::Compare, Reader::Hex}) {
            SCOPED_TRACE(nameOf(reader));
            dialogs.clearRecorded();
            read(reader, file, [this] { dialogs.answerMessage(MsgButton::Ok); });
            EXPECT_EQ(dialogs.messages(), std::vector<QString>{expected});
        }
        EXPECT_FALSE(window->btn_save->isEnabled());
        EXPECT_EQ(dialog->romLines(), QStringList{});
    }
}

TEST_F(FileReading, ANumberLineLongerThan4096CharactersIsAnInvalidLine)
{
    // Cut to its first 4096 characters it would read as the number 0.
    const std::string tooLong = std::string(5000, '0') + "7";
    const auto cancel = [this] { dialogs.answerMessage(MsgButton::Cancel); };
    const QString invalid =
        QString::fromUtf8("Dieses File enthält ungültige Zeichen (kein Zahlenwert) in Zeile %1");

    std::vector<std::string> curve = {"10", "20", "30", "40", "50", "60", "70", "80", "90"};
    curve[7] = tooLong;
    const Seen before = seen();
    read(Reader::Curve, writeTextFile(path("long.cur"), curve), cancel);
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{invalid.arg(7)});
    EXPECT_TRUE(seen() == before);

    dialogs.clearRecorded();
    std::vector<std::string> setup(512, "9");
    setup[300] = tooLong;
    read(Reader::Setup, writeTextFile(path("long.set"), setup), cancel);
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{invalid.arg(300)});
    EXPECT_TRUE(seen() == before);

    // 4096 characters are still one whole line: here the number 7.
    dialogs.clearRecorded();
    read(Reader::Curve, writeTextFile(path("7.cur"), {std::string(4095, '0') + "7"}));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.exceptions().empty());
    EXPECT_EQ(page().ServoTable.record(1)[0], 7);
    EXPECT_EQ(page().ServoTable.record(1).count(), 1);
}

TEST_F(FileReading, NoReaderReadsFurtherThanItsLastUsedLine)
{
    // Each file is followed by 200 MB without a line end, which a reader
    // that went on would read through.
    const auto numbers = [](int count) { return crlf(std::vector<std::string>(count, "3")); };
    qint64 readBefore = bytesReadSoFar();
    ASSERT_GE(readBefore, 0);
    const auto expectReadLittle = [&readBefore] {
        const qint64 readNow = bytesReadSoFar();
        EXPECT_LT(readNow - readBefore, 16 * 1024 * 1024);
        readBefore = readNow;
    };

    ASSERT_TRUE(writeSparseFile(path("huge.cur"), numbers(101), k200MB));
    const auto cancel = [this] { dialogs.answerMessage(MsgButton::Cancel); };
    read(Reader::Curve, path("huge.cur"), cancel);
    expectReadLittle();
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{"Nur die ersten 100 Zeilen dieses File werden verwendet"});
    EXPECT_EQ(page().ServoTable.record(1).count(), 100);
    EXPECT_EQ(page().ServoTable.record(1)[99], 3);

    dialogs.clearRecorded();
    const ::ServoTable before = page().ServoTable;
    ASSERT_TRUE(writeSparseFile(path("huge.set"), numbers(513), k200MB));
    read(Reader::Setup, path("huge.set"), cancel);
    expectReadLittle();
    EXPECT_EQ(dialogs.messages(), std::vector<QString>{"Dieses File hat zu viele Zeilen (max. 512)"});
    EXPECT_TRUE(page().ServoTable == before);

    // The comparison reads 16384 lines; a difference after them is not seen.
    dialogs.clearRecorded();
    std::vector<std::string> compared = image.lines();
    compared.resize(16384, ":00000001FF");
    compared.push_back(HexBuilder::record(0x0040, 0, {0x35}));
    ASSERT_TRUE(writeSparseFile(path("huge.hex"), crlf(compared), k200MB));
    read(Reader::Compare, path("huge.hex"));
    expectReadLittle();
    EXPECT_TRUE(dialogs.exceptions().empty());
    EXPECT_EQ(dialog->RomDiffCount, 0);
    EXPECT_EQ(dialog->romLines().last(), "   0 gefundene Unterschiede in Config");

    // Line 16384 still is compared.
    compared[16383] = compared.back();
    compared.pop_back();
    ASSERT_TRUE(writeSparseFile(path("last.hex"), crlf(compared), k200MB));
    read(Reader::Compare, path("last.hex"));
    expectReadLittle();
    EXPECT_EQ(dialog->RomDiffCount, 1);
}

TEST_F(FileReading, ARefusedLineIsQuotedWholeUpTo600CharactersThenCut)
{
    struct Case {
        std::size_t length;
        std::size_t quoted; // characters of the line in the box
        bool cut;           // followed by "..."
    };
    const Case cases[] = {{9, 9, false},     {599, 599, false}, {600, 600, false}, {601, 600, true},
                          {4096, 600, true}, {4097, 600, true}, {10000, 600, true}};
    // Program memory at 0x2000 (E201) and record type 07 (E206, whose last
    // field reads "Identifier 3" in the load's box).
    const struct {
        const char *start, *head, *fields, *loadRectyp;
    } records[] = {
        {":02200000", "E201: Unerwartete Zeile:\n",
         "\n\nRECLEN (Identifier 1): 02\nLOAD OFFSET (Identifier 2): 20 00\nRECTYP (Identifies 3): 00", nullptr},
        {":02000007", "E206: Unerwartete Zeile im File:\n",
         "\n\nRECLEN (Identifier 1): 02\nLOAD OFFSET (Identifier 2): 00 00\nRECTYP (Identifies 3): 07",
         "RECTYP (Identifier 3)"},
    };
    for (const auto &record : records)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(record.start) + " of " + std::to_string(c.length));
            std::string line = record.start;
            for (std::size_t i = line.size(); i < c.length; ++i)
                line += static_cast<char>('A' + i % 6);
            const QString file = writeTextFile(path("refused.hex"), {line});
            QString expected = QString::fromLatin1(record.head) +
                               QString::fromLatin1(line.substr(0, c.quoted).c_str()) + (c.cut ? "..." : "") +
                               QString::fromLatin1(record.fields);
            ASSERT_EQ(expected.size(),
                      static_cast<qsizetype>(std::strlen(record.head) + c.quoted + (c.cut ? 3 : 0) +
                                             std::strlen(record.fields)));

            for (Reader reader : {Reader::Compare, Reader::Hex}) {
                SCOPED_TRACE(nameOf(reader));
                if (reader == Reader::Hex && record.loadRectyp)
                    expected.replace("RECTYP (Identifies 3)", record.loadRectyp);
                dialogs.clearRecorded();
                read(reader, file, [this] { dialogs.answerMessage(MsgButton::Ok); });
                ASSERT_EQ(dialogs.messages().size(), 1u);
                EXPECT_EQ(dialogs.messages()[0], expected);
                EXPECT_EQ(dialogs.requests().back().icon, platform::MsgIcon::None);
            }
        }
}

// --- saving over a file in a folder without write access ---

namespace {

// A folder the user may not write to, opened again when the test ends so
// that its temporary parent can be removed.
class LockedFolder {
public:
    explicit LockedFolder(const QString &path) : folder(path) { QDir().mkpath(path); }
    ~LockedFolder() { ::chmod(QFile::encodeName(folder).constData(), 0755); }
    bool lock() const { return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0; }
    QString path(const QString &name) const { return QDir(folder).filePath(name); }

private:
    QString folder;
};

ino_t inodeOf(const QString &file)
{
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

using SaveWithoutFolderAccess = MainWindowTest;

TEST_F(SaveWithoutFolderAccess, AWritableFileIsReplacedInPlaceAndAllElseStaysAsItWas)
{
    const UnprivilegedRun run = runUnprivileged();
    if (!run.skipReason.isEmpty())
        GTEST_SKIP() << "Saving into a folder without write access needs an unprivileged user: "
                     << run.skipReason.toStdString();
    if (!run.runHere)
        return;

    // Recognised and without a page, so the load asks nothing.
    HexBuilder hex = variantImage(0x9);
    hex.words(0x20, {0x1234, 0x2A05});
    dialogs.answerOpen(hex.writeTo(path("decoder.hex")));
    window->btn_load->click();
    ASSERT_TRUE(window->btn_save->isEnabled());

    // The file a save writes, in a folder the user may write to: replaced
    // by a new file, the old one untouched until then.
    const QString open = path("open.hex");
    ASSERT_FALSE(writeTextFile(open, {"old"}).isEmpty());
    const ino_t openInode = inodeOf(open);
    dialogs.answerSave(open).answerMessage(MsgButton::Yes);
    window->btn_save->click();
    const std::string saved = readFileBytes(open);
    ASSERT_TRUE(saved.starts_with(":020000040000FA\r\n")) << saved;
    EXPECT_NE(inodeOf(open), openInode);

    LockedFolder locked(path("locked"));
    const QString writable = writeTextFile(locked.path("old.hex"), {"old"});
    const QString readOnly = writeTextFile(locked.path("readonly.hex"), {"old"});
    const QString pipe = locked.path("pipe.hex");
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    ASSERT_TRUE(locked.lock());

    const ino_t writableInode = inodeOf(writable);
    dialogs.clearRecorded();
    dialogs.answerSave(writable).answerMessage(MsgButton::Yes);
    window->btn_save->click();
    EXPECT_TRUE(dialogs.exceptions().empty());
    EXPECT_EQ(readFileBytes(writable), saved);
    EXPECT_EQ(inodeOf(writable), writableInode);
    EXPECT_EQ(window->StatusBar1->panelText(3), writable);

    // A read-only file, a new name, a pipe: nothing written, nothing
    // created, the pipe not opened (it would block without a reader).
    for (const QString &target : {readOnly, locked.path("new.hex"), pipe}) {
        SCOPED_TRACE(target.toStdString());
        dialogs.clearRecorded();
        dialogs.answerSave(target);
        if (QFileInfo::exists(target))
            dialogs.answerMessage(MsgButton::Yes);
        dialogs.expectException();
        window->btn_save->click();
        EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{QString("Datei %1 kann nicht erstellt werden.").arg(target)});
    }
    EXPECT_EQ(readFileBytes(readOnly), "old\r\n");
    EXPECT_FALSE(QFileInfo::exists(locked.path("new.hex")));
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_EQ(QDir(locked.path(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(), 3);

    // A write that fails in the middle is reported, not taken for a save.
    dialogs.clearRecorded();
    dialogs.answerSave(writable).answerMessage(MsgButton::Yes).expectException();
    withFileSizeLimit(100, [this] { window->btn_save->click(); });
    EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{QString("Fehler beim Schreiben der Datei %1.").arg(writable)});
}
