// The settings file: read once by the window's constructor, written only by
// "Ende", unknown content kept.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include "catalogue/DocumentationAddress.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include <map>

namespace {

using IniContent = std::map<std::string, std::map<std::string, std::string>>;

// Reads an INI file as plain text, section and key names as they stand.
IniContent readIni(const QString &fileName)
{
    IniContent content;
    std::string section;
    for (std::string line : platform::splitLines(readFileBytes(fileName))) {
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

} // namespace

class Settings : public MainWindowTest {
protected:
    QString iniFile() const { return path("hexvarnitor.ini"); }

    // A fresh start with the given settings file.
    void restartWith(const std::vector<std::string> &iniLines)
    {
        window.reset();
        writeTextFile(iniFile(), iniLines);
        window = std::make_unique<TFormMain>();
    }

    void pressEnde()
    {
        window->show();
        window->btn_close->click();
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
    const IniContent ini = readIni(iniFile());
    EXPECT_EQ(ini.at("Extra"), (std::map<std::string, std::string>{{"SomeKey", "Value 1"}, {"lowerkey", "2"}}));
    EXPECT_EQ(ini.at("Window").at("PanelSplit"), "MixedCase");
    EXPECT_EQ(ini.at("Window").at("Width"), "720");
    EXPECT_EQ(ini.at("Raster").at("x"), "3");
    EXPECT_EQ(ini.at("Raster").at("y"), "0");
    EXPECT_EQ(ini.at("ReloadFile").at("LastFileName_HEX"), "/tmp/a.hex");
}

TEST_F(Settings, ClosingTheWindowOtherwiseWritesNothing)
{
    window->show();
    window->close();
    EXPECT_FALSE(QFile::exists(iniFile()));

    restartWith({"[Raster]", "x=4"});
    const std::string before = readFileBytes(iniFile());
    window->RasterX = 9;
    window->show();
    window->close();
    EXPECT_EQ(readFileBytes(iniFile()), before);
}

TEST_F(Settings, AFailedWriteIsShownAndTheWindowStaysOpen)
{
    // A settings file inside a plain file can never be written.
    writeTextFile(path("plain"), {"x"});
    TFormMain::OverrideSettingsFileName(path("plain/hexvarnitor.ini"));
    dialogs.expectException();
    pressEnde();

    ASSERT_EQ(dialogs.exceptions().size(), 1u);
    EXPECT_TRUE(dialogs.exceptions()[0].contains("plain/hexvarnitor.ini")) << dialogs.exceptions()[0].toStdString();
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Settings, LastFileNameFollowsALoadButNotASave)
{
    const QString loaded = variantImage(0x7E7E7E).writeTo(path("first.hex"));
    dialogs.answerMessage(platform::MsgButton::Ok); // not recognised
    window->LoadHexFile(loaded.toStdString());
    EXPECT_EQ(window->LastFileName, loaded.toStdString());

    dialogs.answerSave(path("second.hex"));
    window->btn_saveClick();
    ASSERT_TRUE(QFile::exists(path("second.hex")));
    EXPECT_EQ(window->LastFileName, loaded.toStdString());

    pressEnde();
    EXPECT_EQ(readIni(iniFile()).at("ReloadFile").at("LastFileName_HEX"), loaded.toStdString());
}

TEST_F(Settings, ABaseAddressSettingMovesEveryWebLink)
{
    restartWith({"[Web]", "BaseAddress=https://mirror.example/decoder/"});
    EXPECT_EQ(window->DocumentationBase, "https://mirror.example/decoder");
    EXPECT_EQ(window->btn_goweb->text(), "https://mirror.example/decoder/bau_pic/hexvarni.htm");
    window->btn_goweb->click();
    window->gointoweb();
    EXPECT_EQ(dialogs.urls(), (std::vector<QString>{"https://mirror.example/decoder/bau_pic/hexvarni.htm",
                                                    "https://mirror.example/decoder"}));

    // Ende keeps the key and adds no other.
    pressEnde();
    EXPECT_EQ(readIni(iniFile()).at("Web"),
              (std::map<std::string, std::string>{{"BaseAddress", "https://mirror.example/decoder/"}}));
}

TEST_F(Settings, ABaseAddressThatIsNoWebAddressKeepsTheDefault)
{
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
    TFormMain::OverrideSettingsFileName(QString());
    EXPECT_EQ(TFormMain::SettingsFileName(), QCoreApplication::applicationDirPath() + "/test_settings.ini");
}
