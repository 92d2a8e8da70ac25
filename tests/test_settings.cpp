// The settings file: read once by the window's constructor, written only by
// "Ende", unknown content kept.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"
#include "support/SplitLines.h"

#include "catalogue/DocumentationAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <map>
#include <optional>

#include <sys/stat.h>

namespace {

using IniContent = std::map<std::string, std::map<std::string, std::string>>;

// Reads an INI file as plain text, section and key names as they stand.
IniContent readIni(const QString &fileName)
{
    IniContent content;
    std::string section;
    for (std::string line : splitLines(readFileBytes(fileName))) {
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            content[section];
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            content[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return content;
}

void writeBytes(const QString &fileName, const std::string &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

} // namespace

class Settings : public MainWindowTest {
protected:
    QString iniFile() const { return path("hexvarnitor.ini"); }

    // A fresh start with the given settings file.
    void restartWith(const std::vector<std::string> &iniLines)
    {
        // The file has to be in place before the new window is built, since the constructor is
        // what reads it. Fields of the old window are gone afterwards.
        window.reset();
        writeTextFile(iniFile(), iniLines);
        window = std::make_unique<TFormMain>();
    }

    void pressEnde()
    {
        window->show();
        QTest::mouseClick(window->btn_close, Qt::LeftButton);
    }
};

TEST_F(Settings, FirstRunUsesDefaultsAndEndeWritesAllSixKeys)
{
    EXPECT_EQ(window->RasterX, 0);
    EXPECT_EQ(window->RasterY, 0);
    EXPECT_EQ(window->pos(), QPoint(10, 10));
    EXPECT_EQ(window->LastFileName, "");
    EXPECT_FALSE(QFile::exists(iniFile()));

    window->RasterX = 5;
    window->RasterY = 2;
    window->move(30, 40);
    pressEnde();

    EXPECT_FALSE(window->isVisible());
    const IniContent ini = readIni(iniFile());
    ASSERT_EQ(ini.size(), 3u);
    EXPECT_EQ(ini.at("Raster"), (std::map<std::string, std::string>{{"x", "5"}, {"y", "2"}}));
    EXPECT_EQ(ini.at("Window"), (std::map<std::string, std::string>{
                                    {"Width", "720"}, {"Top", "40"}, {"Left", "30"}})); // outer width
    EXPECT_EQ(ini.at("ReloadFile"), (std::map<std::string, std::string>{{"LastFileName_HEX", ""}}));
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(Settings, ReadsTheValuesOnceAtStart)
{
    restartWith({"[Raster]", "x=12", "y=7", "[Window]", "Width=1000", "Top=33", "Left=44", "[ReloadFile]",
                 "LastFileName_HEX=/data/decoder files/weiche.hex"});
    EXPECT_EQ(window->RasterX, 12);
    EXPECT_EQ(window->RasterY, 7);
    EXPECT_EQ(window->pos(), QPoint(44, 33));
    EXPECT_EQ(window->LastFileName, "/data/decoder files/weiche.hex");
    // The standard layout replaces the width at once (712 inside the frame).
    EXPECT_EQ(window->width(), 712);

    // The file is not read again: a later change only shows at the next start.
    writeTextFile(iniFile(), {"[Raster]", "x=1"});
    pressEnde();
    const IniContent ini = readIni(iniFile());
    EXPECT_EQ(ini.at("Raster").at("x"), "12");
    EXPECT_EQ(ini.at("Window").at("Width"), "720");
    EXPECT_EQ(ini.at("ReloadFile").at("LastFileName_HEX"), "/data/decoder files/weiche.hex");
}

TEST_F(Settings, TheWidthWrittenIsTheOuterWidthOfAWidenedWindow)
{
    window->show();
    window->resize(900, window->height());
    pressEnde();
    EXPECT_EQ(readIni(iniFile()).at("Window").at("Width"), "908");
}

TEST_F(Settings, ValuesThatAreNoIntegersGiveTheDefaults)
{
    // One case for each way to fail: letters, a decimal comma, an empty value and a hexadecimal
    // number. 0x20 must give the default 10, not 32.
    restartWith({"[Raster]", "x=abc", "y=1,5", "[Window]", "Top=", "Left=0x20", "[ReloadFile]"});
    EXPECT_EQ(window->RasterX, 0);
    EXPECT_EQ(window->RasterY, 0);
    EXPECT_EQ(window->pos(), QPoint(10, 10));
    EXPECT_EQ(window->LastFileName, "");
}

TEST_F(Settings, UnknownSectionsAndKeysSurviveTheRewriteWithTheirLetterCase)
{
    restartWith({"[Window]", "Width=600", "PanelSplit=MixedCase", "[Raster]", "x=3", "[Extra]", "SomeKey=Value 1",
                 "lowerkey=2", "[ReloadFile]", "LastFileName_HEX=/tmp/a.hex"});
    pressEnde();
    // The map compares keys with their letter case, and at() throws for a missing one, so a key
    // written back in lower case would fail here.
    const IniContent ini = readIni(iniFile());
    EXPECT_EQ(ini.at("Extra"), (std::map<std::string, std::string>{{"SomeKey", "Value 1"}, {"lowerkey", "2"}}));
    EXPECT_EQ(ini.at("Window").at("PanelSplit"), "MixedCase");
    EXPECT_EQ(ini.at("Window").at("Width"), "720");
    EXPECT_EQ(ini.at("Raster").at("x"), "3");
    // The file had no y; the default read at the start is written out as a new key.
    EXPECT_EQ(ini.at("Raster").at("y"), "0");
    EXPECT_EQ(ini.at("ReloadFile").at("LastFileName_HEX"), "/tmp/a.hex");
}

TEST_F(Settings, EndeChangesOnlyTheSixValuesAndKeepsEveryOtherByte)
{
    // Before "Ende" the raster choices become 7 and 3 and the window moves
    // to left 50, top 60; the standard layout keeps it 720 wide.
    struct Case {
        const char *what;
        std::optional<std::string> before; // none: no settings file
        int rasterX, rasterY;
        QPoint position;
        std::string lastFileName;
        std::string after;
    };
    const std::vector<Case> cases{
        {"unknown section, values with ; , \\ = and blanks",
         "[Raster]\r\nx=1\r\ny=2\r\n[Window]\r\nWidth=700\r\nTop=33\r\nLeft=44\r\n[ReloadFile]\r\n"
         "LastFileName_HEX=/data/a, b;c\\test=1.hex\r\n"
         "[Extra]\r\nnote=a;b\r\npath=C:\\new\\x.hex\r\nMy Key=1\r\nGröße=2\r\n",
         1, 2, {44, 33}, "/data/a, b;c\\test=1.hex",
         "[Raster]\r\nx=7\r\ny=3\r\n[Window]\r\nWidth=720\r\nTop=60\r\nLeft=50\r\n[ReloadFile]\r\n"
         "LastFileName_HEX=/data/a, b;c\\test=1.hex\r\n"
         "[Extra]\r\nnote=a;b\r\npath=C:\\new\\x.hex\r\nMy Key=1\r\nGröße=2\r\n"},
        {"comments, blank lines, letter case, blanks around names, raw values",
         "; HEX Varnitor\r\nx=99\r\n\r\n  [RASTER]  \r\n; x=4\r\nX=12\r\n\r\n; Fenster\r\n[window]\r\n"
         "TOP = 33\r\nleft=44\r\nwidth=abc\r\n[reloadfile]\r\nlastfilename_hex=  /data/blank.hex  \r\n",
         12, 0, {44, 10}, "  /data/blank.hex  ",
         "; HEX Varnitor\r\nx=99\r\n\r\n  [RASTER]  \r\n; x=4\r\nX=7\r\ny=3\r\n\r\n; Fenster\r\n[window]\r\n"
         "TOP =60\r\nleft=50\r\nwidth=720\r\n[reloadfile]\r\nlastfilename_hex=  /data/blank.hex  \r\n"},
        {"LF line ends, no line end at the end, missing keys and sections", "[Window]\nTop=33\nLeft=44", 0, 0,
         {44, 33}, "",
         "[Window]\nTop=60\nLeft=50\nWidth=720\n\n[Raster]\nx=7\ny=3\n\n[ReloadFile]\nLastFileName_HEX=\n"},
        {"duplicate keys and sections: the first one counts",
         "[Raster]\r\nx=5\r\nx=9\r\n[Window]\r\nLeft=44\r\n[Raster]\r\ny=2\r\ny=8\r\n[ReloadFile]\r\n"
         "LastFileName_HEX=/data/first.hex\r\nLastFileName_HEX=/data/second.hex\r\n",
         5, 2, {44, 10}, "/data/first.hex",
         "[Raster]\r\nx=7\r\nx=9\r\n[Window]\r\nLeft=50\r\nWidth=720\r\nTop=60\r\n[Raster]\r\ny=3\r\ny=8\r\n"
         "[ReloadFile]\r\nLastFileName_HEX=/data/first.hex\r\nLastFileName_HEX=/data/second.hex\r\n"},
        {"no file", std::nullopt, 0, 0, {10, 10}, "",
         "[Raster]\r\nx=7\r\ny=3\r\n\r\n[Window]\r\nWidth=720\r\nTop=60\r\nLeft=50\r\n\r\n"
         "[ReloadFile]\r\nLastFileName_HEX=\r\n"},
        {"empty file", "", 0, 0, {10, 10}, "",
         "[Raster]\r\nx=7\r\ny=3\r\n\r\n[Window]\r\nWidth=720\r\nTop=60\r\nLeft=50\r\n\r\n"
         "[ReloadFile]\r\nLastFileName_HEX=\r\n"},
        {"a comment without line end", "; nur ein Kommentar", 0, 0, {10, 10}, "",
         "; nur ein Kommentar\r\n\r\n[Raster]\r\nx=7\r\ny=3\r\n\r\n[Window]\r\nWidth=720\r\nTop=60\r\n"
         "Left=50\r\n\r\n[ReloadFile]\r\nLastFileName_HEX=\r\n"},
        // A lone CR followed by LF would read as one line end: the blank lines stay lines.
        {"an added key before a blank LF line, lone CR first", "; mine\r[Raster]\nx=0\n\n[Other]\r\nk=v", 0,
         0, {10, 10}, "",
         "; mine\r[Raster]\nx=7\ny=3\r\n\n[Other]\r\nk=v\r\r[Window]\rWidth=720\rTop=60\rLeft=50\r\r"
         "[ReloadFile]\rLastFileName_HEX=\r"},
        {"a last line ending in a lone CR, LF first",
         "[Raster]\nx=1\ny=2\n[Window]\nWidth=1\nTop=2\nLeft=3\n; Ende\r", 1, 2, {3, 2}, "",
         "[Raster]\nx=7\ny=3\n[Window]\nWidth=720\nTop=60\nLeft=50\n; Ende\r\r\n"
         "[ReloadFile]\nLastFileName_HEX=\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        QFile::remove(iniFile());
        if (c.before)
            writeBytes(iniFile(), *c.before);
        window = std::make_unique<TFormMain>();
        EXPECT_EQ(window->RasterX, c.rasterX);
        EXPECT_EQ(window->RasterY, c.rasterY);
        EXPECT_EQ(window->pos(), c.position);
        EXPECT_EQ(window->LastFileName, c.lastFileName);

        window->RasterX = 7;
        window->RasterY = 3;
        window->move(50, 60);
        pressEnde();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(readFileBytes(iniFile()), c.after);
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(Settings, ALoadedNameWithOddCharactersComesBackAsItWas)
{
    const QString folder = path("a, b;c\\t=ü");
    QDir().mkpath(folder);
    const QString file = variantImage(0x8).writeTo(folder + "/%20 x, y;z\\n.hex");
    window->show();
    dialogs.answerOpen(file);
    QTest::mouseClick(window->btn_load, Qt::LeftButton);
    ASSERT_TRUE(window->btn_save->isEnabled());
    pressEnde();

    window = std::make_unique<TFormMain>();
    EXPECT_EQ(window->LastFileName, QFile::encodeName(file).toStdString());
    window->show();
    dialogs.cancelOpen();
    QTest::mouseClick(window->btn_load, Qt::LeftButton);
    EXPECT_EQ(dialogs.requests().back().fileName, file);
}

TEST_F(Settings, ALoadedNameWithALineEndNeverWritesALineOfItsOwn)
{
    // Each name would add a [Web] section that moves every web link.
    struct Name {
        const char *what;
        QString name;
    };
    const std::vector<Name> names{
        {"LF", "y\n[Web]\nBaseAddress=https://example.org/x\nz.hex"},
        {"CR", "y\r[Web]\rBaseAddress=https://example.org/x\rz.hex"},
        {"CR LF", "y\r\n[Web]\r\nBaseAddress=https://example.org/x\r\nz.hex"},
    };
    // Ende sets the raster choices 7 and 3, the position (50, 60) and the
    // outer width 720; the name's key keeps what the file held, or stays
    // missing until the next start's "Ende" writes the empty name it read.
    struct File {
        const char *what;
        std::string before, after;
        std::string lastFileName;
        std::string afterNextEnde;
    };
    const std::vector<File> files{
        {"with a name",
         "[Raster]\r\nx=1\r\ny=2\r\n[Window]\r\nWidth=700\r\nTop=33\r\nLeft=44\r\n[ReloadFile]\r\n"
         "LastFileName_HEX=/data/old.hex\r\n",
         "[Raster]\r\nx=7\r\ny=3\r\n[Window]\r\nWidth=720\r\nTop=60\r\nLeft=50\r\n[ReloadFile]\r\n"
         "LastFileName_HEX=/data/old.hex\r\n",
         "/data/old.hex",
         "[Raster]\r\nx=7\r\ny=3\r\n[Window]\r\nWidth=720\r\nTop=60\r\nLeft=50\r\n[ReloadFile]\r\n"
         "LastFileName_HEX=/data/old.hex\r\n"},
        {"without a name", "[Window]\nTop=33\nLeft=44\n",
         "[Window]\nTop=60\nLeft=50\nWidth=720\n\n[Raster]\nx=7\ny=3\n", "",
         "[Window]\nTop=60\nLeft=50\nWidth=720\n\n[Raster]\nx=7\ny=3\n\n[ReloadFile]\nLastFileName_HEX=\n"},
    };
    for (const Name &n : names) {
        const QString folder = path(n.what);
        const QString file = folder + "/" + n.name;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        variantImage(0x7E7E7E).writeTo(file); // not recognised: the standard layout stays
        for (const File &f : files) {
            SCOPED_TRACE(std::string(n.what) + ", " + f.what);
            window.reset();
            writeBytes(iniFile(), f.before);
            window = std::make_unique<TFormMain>();
            window->show();
            dialogs.answerOpen(file).answerMessage(platform::MsgButton::Ok);
            QTest::mouseClick(window->btn_load, Qt::LeftButton);
            ASSERT_TRUE(window->btn_save->isEnabled());
            EXPECT_EQ(window->LastFileName, QFile::encodeName(file).toStdString());
            window->RasterX = 7;
            window->RasterY = 3;
            window->move(50, 60);
            pressEnde();
            EXPECT_EQ(readFileBytes(iniFile()), f.after);

            // The next start proposes the file's old name and keeps the web links.
            window = std::make_unique<TFormMain>();
            EXPECT_EQ(window->LastFileName, f.lastFileName);
            EXPECT_EQ(window->DocumentationBase, kDefaultDocumentationBase);
            EXPECT_EQ(window->btn_goweb->text().toStdString(),
                      std::string(kDefaultDocumentationBase) + "/bau_pic/hexvarni.htm");
            window->show();
            dialogs.cancelOpen();
            QTest::mouseClick(window->btn_load, Qt::LeftButton);
            EXPECT_EQ(dialogs.requests().back().fileName, QString::fromStdString(f.lastFileName));

            pressEnde();
            EXPECT_EQ(readFileBytes(iniFile()), f.afterNextEnde);
            dialogs.clearRecorded();
        }
    }
}

TEST_F(Settings, ASettingsFileThatIsNoPlainFileGivesDefaultsAndIsNotReplaced)
{
    for (const char *kind : {"pipe", "folder"}) {
        SCOPED_TRACE(kind);
        window.reset();
        QFile::remove(iniFile());
        QDir().rmdir(iniFile());
        if (std::string(kind) == "pipe")
            ASSERT_EQ(mkfifo(QFile::encodeName(iniFile()).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(iniFile()));

        // Opening a pipe with no writer would block the start for ever.
        window = std::make_unique<TFormMain>();
        EXPECT_EQ(window->pos(), QPoint(10, 10));
        EXPECT_TRUE(dialogs.requests().empty());

        dialogs.expectException();
        pressEnde();
        EXPECT_EQ(dialogs.exceptions().back(), "Datei " + iniFile() + " kann nicht geöffnet werden.");
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(QFileInfo(iniFile()).isFile());
        EXPECT_TRUE(QFileInfo::exists(iniFile()));
        window->close();
        dialogs.clearRecorded();
    }
}

TEST_F(Settings, AHugeSettingsFileIsNotReadAndNotReplaced)
{
    window.reset();
    QFile file(iniFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Window]\r\nLeft=77\r\n");
    ASSERT_TRUE(file.resize(200 * 1024 * 1024)); // a hole: no disk space used
    file.close();

    window = std::make_unique<TFormMain>();
    EXPECT_EQ(window->pos(), QPoint(10, 10));
    dialogs.expectException();
    pressEnde();
    EXPECT_EQ(dialogs.exceptions().back(), "Datei " + iniFile() + " kann nicht gelesen werden.");
    EXPECT_EQ(QFileInfo(iniFile()).size(), 200 * 1024 * 1024);
    window->close();
    dialogs.clearRecorded();
}

TEST_F(Settings, ClosingTheWindowOtherwiseWritesNothing)
{
    window->show();
    window->close();
    EXPECT_FALSE(QFile::exists(iniFile()));

    restartWith({"[Raster]", "x=4"});
    const std::string before = readFileBytes(iniFile());
    // 9 differs from the 4 in the file, so a write on closing would change the bytes compared
    // below.
    window->RasterX = 9;
    window->show();
    window->close();
    EXPECT_EQ(readFileBytes(iniFile()), before);
}

TEST_F(Settings, AFailedWriteIsShownAndTheWindowStaysOpen)
{
    // A settings file inside a plain file can never be written.
    writeTextFile(path("plain"), {"x"});
    // The window already exists, so the new name matters only for the write that the click starts.
    TFormMain::OverrideSettingsFileName(path("plain/hexvarnitor.ini"));
    dialogs.expectException();
    pressEnde();

    ASSERT_EQ(dialogs.exceptions().size(), 1u);
    EXPECT_TRUE(dialogs.exceptions()[0].contains("plain/hexvarnitor.ini")) << dialogs.exceptions()[0].toStdString();
    // The failed write must keep "Ende" from closing the window. A plain close() still works, as
    // it does not write.
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Settings, LastFileNameFollowsALoadButNotASave)
{
    const QString loaded = variantImage(0x7E7E7E).writeTo(path("first.hex"));
    dialogs.answerMessage(platform::MsgButton::Ok); // not recognised
    window->LoadHexFile(loaded.toStdString());
    // The name is remembered even though the image was not recognised.
    EXPECT_EQ(window->LastFileName, loaded.toStdString());

    dialogs.answerSave(path("second.hex"));
    window->btn_saveClick();
    // Stops the test if nothing was saved, as the unchanged name below would then prove nothing.
    ASSERT_TRUE(QFile::exists(path("second.hex")));
    EXPECT_EQ(window->LastFileName, loaded.toStdString());

    pressEnde();
    EXPECT_EQ(readIni(iniFile()).at("ReloadFile").at("LastFileName_HEX"), loaded.toStdString());
}

TEST_F(Settings, ABaseAddressSettingMovesEveryWebLink)
{
    restartWith({"[Web]", "BaseAddress=https://mirror.example/decoder/"});
    // The slash at the end is dropped, so that paths starting with a slash can be appended without
    // doubling it.
    EXPECT_EQ(window->DocumentationBase, "https://mirror.example/decoder");
    EXPECT_EQ(window->btn_goweb->text(), "https://mirror.example/decoder/bau_pic/hexvarni.htm");
    window->btn_goweb->click();
    window->gointoweb();
    EXPECT_EQ(dialogs.urls(), (std::vector<QString>{"https://mirror.example/decoder/bau_pic/hexvarni.htm",
                                                    "https://mirror.example/decoder"}));

    // Ende keeps the key and adds no other.
    pressEnde();
    // The value goes back as it stood in the file, with its final slash, not in the shortened form
    // held by DocumentationBase.
    EXPECT_EQ(readIni(iniFile()).at("Web"),
              (std::map<std::string, std::string>{{"BaseAddress", "https://mirror.example/decoder/"}}));
}

TEST_F(Settings, ABaseAddressThatIsNoWebAddressKeepsTheDefault)
{
    // Other schemes, a missing scheme, a scheme with no host and an empty value. Each gets a fresh
    // window, and the streamed value names the failing one.
    for (const char *value : {"file:///etc/passwd", "ftp://mirror.example", "javascript:alert(1)",
                              "mirror.example", "https://", ""}) {
        restartWith({"[Web]", std::string("BaseAddress=") + value});
        EXPECT_EQ(window->DocumentationBase, kDefaultDocumentationBase) << value;
        EXPECT_EQ(window->btn_goweb->text().toStdString(),
                  std::string(kDefaultDocumentationBase) + "/bau_pic/hexvarni.htm")
            << value;
    }
}

TEST(SettingsFile, IsTheExecutablesNameWithTheExtensionIni)
{
    // The name is static, so no window is needed. An override left by an earlier test would
    // otherwise still be returned here.
    TFormMain::OverrideSettingsFileName(QString());
    EXPECT_EQ(TFormMain::SettingsFileName(), QCoreApplication::applicationDirPath() + "/test_settings.ini");
}
