// The "<" and ">" buttons: the neighbours of the loaded file in its folder.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include "platform/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace {

// Variant 0x8 is recognised and loads without a question.
constexpr int kQuietVariant = 0x8;

} // namespace

// Fixture for the neighbour search. Expected names are built from the folder string that
// folderWith returns, because the window holds full names, folder included.
class Neighbours : public MainWindowTest {
protected:
    // Makes the files (empty ones suffice for the search) in a folder of the
    // temporary folder; returns the folder with its trailing separator.
    std::string folderWith(const QString &folder, const QStringList &names)
    {
        QDir(dir.path()).mkpath(folder);
        for (const QString &name : names)
            writeTextFile(path(folder + "/" + name), {});
        return pathStd(folder) + "/";
    }

    // The search returns nothing itself but leaves its result in two members of the window. The
    // pair holds copies, so a later search does not change it. An empty string means there is no
    // neighbour.
    std::pair<std::string, std::string> neighboursOf(const std::string &name)
    {
        window->FindNeighbourFiles(name);
        return {window->PrevFileName, window->NextFileName};
    }
};

// With three or more files both directions wrap: in a, b, c the file before a is c and the one
// after c is a. With two files the other one is given as the previous name only and next stays
// empty, whichever of the two is loaded.
TEST_F(Neighbours, StepThroughTheFolderAndWrapAtBothEnds)
{
    struct Case {
        QStringList files;
        QString loaded;
        QString prev; // "" for none
        QString next;
    };
    const std::vector<Case> cases = {
        {{"a.hex"}, "a.hex", "", ""},
        {{"a.hex", "b.hex"}, "a.hex", "b.hex", ""},
        {{"a.hex", "b.hex"}, "b.hex", "a.hex", ""},
        {{"a.hex", "b.hex", "c.hex"}, "a.hex", "c.hex", "b.hex"},
        {{"a.hex", "b.hex", "c.hex"}, "b.hex", "a.hex", "c.hex"},
        {{"a.hex", "b.hex", "c.hex"}, "c.hex", "b.hex", "a.hex"},
        {{"a.hex", "b.hex", "c.hex", "d.hex"}, "a.hex", "d.hex", "b.hex"},
        {{"a.hex", "b.hex", "c.hex", "d.hex"}, "c.hex", "b.hex", "d.hex"},
        {{"a.hex", "b.hex", "c.hex", "d.hex"}, "d.hex", "c.hex", "a.hex"},
    };
    // Each case gets a folder of its own (f0, f1, ...), so files of an earlier case cannot join
    // the list.
    int folderNumber = 0;
    for (const Case &c : cases) {
        const std::string folder = folderWith(QString("f%1").arg(folderNumber++), c.files);
        // An empty name must stay empty. With the folder put in front, "no neighbour" would be
        // expected as the bare folder name.
        const auto full = [&](const QString &name) {
            return name.isEmpty() ? std::string() : folder + name.toStdString();
        };
        const auto [prev, next] = neighboursOf(full(c.loaded));
        EXPECT_EQ(prev, full(c.prev)) << c.files.join(',').toStdString() << " from " << c.loaded.toStdString();
        EXPECT_EQ(next, full(c.next)) << c.files.join(',').toStdString() << " from " << c.loaded.toStdString();
    }
}

// Three of the six files count. The others drop out by their ending (.txt, .bak) or their leading
// dot. Ignoring case gives a, b, C, where a plain byte comparison would put "C.HEX" first.
TEST_F(Neighbours, OnlyPlainHexFilesCountInNameOrderIgnoringLetterCase)
{
    const std::string folder = folderWith("mixed", {"b.hex", "C.HEX", "a.Hex", "notes.txt", "d.hex.bak", ".hidden.hex"});
    // A folder whose name fits the pattern: it has to be left out for what it is, since its name
    // alone would pass.
    QDir(dir.path()).mkpath("mixed/sub.hex");
    EXPECT_EQ(platform::listHexFiles(QString::fromStdString(folder)), (QStringList{"a.Hex", "b.hex", "C.HEX"}));

    EXPECT_EQ(neighboursOf(folder + "b.hex"), std::make_pair(folder + "a.Hex", folder + "C.HEX"));
    // The wrap follows the sorted list, and the names keep the spelling they have on disk.
    EXPECT_EQ(neighboursOf(folder + "C.HEX"), std::make_pair(folder + "b.hex", folder + "a.Hex"));
}

TEST_F(Neighbours, OrderComparesUpperCasedNames)
{
    // Upper-cased, "_" (0x5F) comes after the letters and "1" before them.
    const std::string folder = folderWith("order", {"a_b.hex", "AB.hex", "ab1.hex", "Zz.hex", "y.hex"});
    // "AB.HEX" precedes "AB1.HEX" because "." (0x2E) is below "1" (0x31), and both precede
    // "A_B.HEX" because "B" (0x42) is below "_". Lower-casing would put a_b.hex first, as "b" is
    // 0x62.
    EXPECT_EQ(platform::listHexFiles(QString::fromStdString(folder)),
              (QStringList{"AB.hex", "ab1.hex", "a_b.hex", "y.hex", "Zz.hex"}));
}

TEST_F(Neighbours, ALinkCountsAsItsTargetAndOnlyPlainFilesAreListed)
{
    // "Ü" (U+00DC) sorts after "Z"; "é.HEX" upper-cases to "É.HEX" (U+00C9),
    // before "Ü".
    const std::string folder = folderWith("kinds", {"b.hex", QString::fromUtf8("Über.hex"),
                                                    QString::fromUtf8("é.HEX"), "target.txt"});
    const QString in = QString::fromStdString(folder);
    ASSERT_TRUE(QFile::link(in + "b.hex", in + "a_link.hex"));
    // The link's own name decides whether it is listed, not its target's: Z.hex counts although it
    // leads to a .txt file.
    ASSERT_TRUE(QFile::link(in + "target.txt", in + "Z.hex"));
    // The target does not exist. A symbolic link can still be created, but it leads to no file and
    // must not be listed.
    ASSERT_TRUE(QFile::link(in + "gone.hex", in + "broken.hex"));
    QDir(in).mkpath("folder");
    ASSERT_TRUE(QFile::link(in + "folder", in + "folder_link.hex"));
    // A named pipe is neither a plain file nor a folder, so it stays out in spite of its ending.
    ASSERT_EQ(mkfifo(QFile::encodeName(in + "pipe.hex").constData(), 0600), 0);
    // Absent from the expected list, which shows that the search does not descend into subfolders.
    writeTextFile(in + "folder/inner.hex", {});

    EXPECT_EQ(platform::listHexFiles(in), (QStringList{"a_link.hex", "b.hex", "Z.hex", QString::fromUtf8("é.HEX"),
                                                       QString::fromUtf8("Über.hex")}));
    EXPECT_EQ(neighboursOf(folder + "Z.hex"),
              std::make_pair(folder + "b.hex", folder + QString::fromUtf8("é.HEX").toStdString()));
}

// Covers an existing file with another ending, a missing file, two names in the wrong letter case
// and the bare folder. Sorting ignores case, but finding the loaded name in the list does not:
// "B.hex" is not "b.hex".
TEST_F(Neighbours, ANameThatIsNotListedHasNoNeighbours)
{
    const std::string folder = folderWith("other", {"a.hex", "b.hex", "c.hex", "text.txt", "Upper.HEX"});
    for (const std::string &loaded :
         {folder + "text.txt", folder + "gone.hex", folder + "upper.hex", folder + "B.hex", folder}) {
        // Old names are put in first, so the test fails if the search merely leaves the members
        // alone when it finds nothing.
        window->PrevFileName = "stale";
        window->NextFileName = "stale";
        EXPECT_EQ(neighboursOf(loaded), std::make_pair(std::string(), std::string())) << loaded;
    }
}

TEST_F(Neighbours, ButtonsLoadTheNeighbourAndSearchAgain)
{
    QDir(dir.path()).mkpath("set");
    // Real images are needed here, because a click loads the file and does not merely look for it.
    for (const char *name : {"a.hex", "b.hex", "c.hex"})
        variantImage(kQuietVariant).writeTo(path(QString("set/") + name));
    const std::string folder = pathStd("set") + "/";

    // Only the names are set and nothing is loaded yet. The first click therefore relies on
    // NextFileName alone, and the search after that load supplies the names for the next click.
    window->FindNeighbourFiles(folder + "b.hex");
    window->btn_next->click();
    EXPECT_EQ(window->LastFileName, folder + "c.hex");
    EXPECT_EQ(window->PrevFileName, folder + "b.hex");
    EXPECT_EQ(window->NextFileName, folder + "a.hex");

    window->btn_next->click();
    EXPECT_EQ(window->LastFileName, folder + "a.hex");
    window->btn_prev->click();
    EXPECT_EQ(window->LastFileName, folder + "c.hex");
    window->btn_prev->click();
    EXPECT_EQ(window->LastFileName, folder + "b.hex");
    EXPECT_TRUE(window->btn_save->isEnabled());
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(Neighbours, AButtonWithoutNameLoadsNothingAndKeepsTheOtherName)
{
    QDir(dir.path()).mkpath("pair");
    for (const char *name : {"a.hex", "b.hex"})
        variantImage(kQuietVariant).writeTo(path(QString("pair/") + name));
    const std::string folder = pathStd("pair") + "/";

    window->show();
    // The answer has to be queued before the click, since the dialog asks for it while the click
    // is handled.
    dialogs.answerOpen(QString::fromStdString(folder + "a.hex"));
    QTest::mouseClick(window->btn_load, Qt::LeftButton);
    ASSERT_EQ(window->PrevFileName, folder + "b.hex");
    ASSERT_EQ(window->NextFileName, "");

    // ">" has no neighbour: nothing is loaded and "<" still works.
    QTest::mouseClick(window->btn_next, Qt::LeftButton);
    EXPECT_EQ(window->LastFileName, folder + "a.hex");
    EXPECT_EQ(window->PrevFileName, folder + "b.hex");
    EXPECT_EQ(window->NextFileName, "");
    // In a pair "<" leads to the other file each time, so two clicks end at a.hex again.
    QTest::mouseClick(window->btn_prev, Qt::LeftButton);
    EXPECT_EQ(window->LastFileName, folder + "b.hex");
    EXPECT_EQ(window->PrevFileName, folder + "a.hex");
    QTest::mouseClick(window->btn_prev, Qt::LeftButton);
    EXPECT_EQ(window->LastFileName, folder + "a.hex");
    // The single request is the open dialog from the start; loading a neighbour asks nothing.
    EXPECT_EQ(dialogs.requests().size(), 1u);
}

TEST_F(Neighbours, AButtonInAFolderOfOneFileLoadsNothing)
{
    QDir(dir.path()).mkpath("single");
    variantImage(kQuietVariant).writeTo(path("single/a.hex"));
    const std::string folder = pathStd("single") + "/";

    window->show();
    dialogs.answerOpen(QString::fromStdString(folder + "a.hex"));
    QTest::mouseClick(window->btn_load, Qt::LeftButton);
    for (QPushButton *button : {window->btn_prev, window->btn_next}) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(window->LastFileName, folder + "a.hex");
        EXPECT_EQ(window->PrevFileName, "");
        EXPECT_EQ(window->NextFileName, "");
    }
    EXPECT_EQ(dialogs.requests().size(), 1u);
}

TEST_F(Neighbours, TheLoadThroughTheDialogSearchesButTheCommandLineLoadDoesNot)
{
    QDir(dir.path()).mkpath("set");
    for (const char *name : {"a.hex", "b.hex", "c.hex"})
        variantImage(kQuietVariant).writeTo(path(QString("set/") + name));
    const std::string folder = pathStd("set") + "/";

    // The fixture's window goes first. The assignment alone would build the new window while the
    // old one still exists.
    window.reset();
    window = std::make_unique<TFormMain>(nullptr, QString::fromStdString(folder + "b.hex"));
    EXPECT_EQ(window->LastFileName, folder + "b.hex");
    // The file is loaded, yet both names are empty although the folder holds two more files: this
    // way of loading does not search.
    EXPECT_EQ(window->PrevFileName, "");
    EXPECT_EQ(window->NextFileName, "");

    dialogs.answerOpen(QString::fromStdString(folder + "c.hex"));
    window->btn_load->click();
    EXPECT_EQ(window->PrevFileName, folder + "b.hex");
    EXPECT_EQ(window->NextFileName, folder + "a.hex");
}
