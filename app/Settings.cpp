#include "app/Reader.h"

#include "catalogue/DocumentationAddress.h"
#include "platform/Dialogs.h"
#include "platform/IniText.h"
#include "platform/NumberConversion.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"
#include "platform/WindowFrame.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString settingsOverride;

// Our own key: another documentation base address, read at start only.
const char *const kWebSection = "Web";
const char *const kBaseAddress = "BaseAddress";

// Far beyond any settings file a user writes by hand; a larger one is not
// read into memory.
constexpr std::size_t kSettingsSizeMax = 1 << 20;

// A missing file is an empty one; one that cannot be read throws, so that
// "Ende" never replaces content it could not see.
platform::IniText readSettingsFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return platform::IniText();
    return platform::IniText(platform::readTextFile(fileName, kSettingsSizeMax));
}

std::string textValue(const platform::IniText &ini, const char *section, const char *key)
{
    return ini.value(section, key).value_or(std::string());
}

// A missing key or a value that is no integer gives the default.
int intValue(const platform::IniText &ini, const char *section, const char *key, int defaultValue)
{
    int value = 0;
    const QString text = QString::fromLatin1(textValue(ini, section, key).c_str());
    return platform::tryStrToInt(text, value) ? value : defaultValue;
}

} // namespace

QString TFormMain::SettingsFileName()
{
    if (!settingsOverride.isEmpty())
        return settingsOverride;
    // The executable's own name with the extension "ini"; a name without
    // extension (as on Linux) gets it appended.
    const QString program = QCoreApplication::applicationFilePath();
    const QString suffix = QFileInfo(program).suffix();
    if (suffix.isEmpty())
        return program + ".ini";
    return program.left(program.size() - suffix.size()) + "ini";
}

void TFormMain::OverrideSettingsFileName(const QString &fileName) { settingsOverride = fileName; }

void TFormMain::ReadSettings()
{
    // A settings file that cannot be read gives the defaults, as a missing one.
    platform::IniText settings;
    try {
        settings = readSettingsFile(SettingsFileName());
    } catch (const platform::PlatformError &) {
    }
    RasterX = intValue(settings, "Raster", "x", 0);
    RasterY = intValue(settings, "Raster", "y", 0);
    // The file holds the outer width, frame included.
    resize(intValue(settings, "Window", "Width", 560) - platform::FrameWidth, height());
    const int top = intValue(settings, "Window", "Top", 10);
    const int left = intValue(settings, "Window", "Left", 10);
    move(left, top);
    LastFileName = textValue(settings, "ReloadFile", "LastFileName_HEX");

    // Anything but a web address keeps the built-in base, so the file cannot
    // make the links open a local file or another program.
    QString base = QString::fromUtf8(textValue(settings, kWebSection, kBaseAddress)).trimmed();
    while (base.endsWith('/'))
        base.chop(1);
    if (platform::isWebAddress(base)) {
        DocumentationBase = base.toStdString();
        VariantUrl = DocumentationBase + kProgramDocumentationPath;
        btn_goweb->setText(QString::fromStdString(VariantUrl));
    }
}

void TFormMain::WriteSettings()
{
    const QString fileName = SettingsFileName();
    platform::IniText settings = readSettingsFile(fileName);
    settings.setValue("Raster", "x", std::to_string(RasterX));
    settings.setValue("Raster", "y", std::to_string(RasterY));
    settings.setValue("Window", "Width", std::to_string(width() + platform::FrameWidth));
    settings.setValue("Window", "Top", std::to_string(y()));
    settings.setValue("Window", "Left", std::to_string(x()));
    // A file name may hold CR or LF; IniText does not store such a value, so
    // the key keeps what the file held and a loaded name never adds a line.
    settings.setValue("ReloadFile", "LastFileName_HEX", LastFileName);
    platform::writeTextFile(fileName, settings.text());
}

void TFormMain::btn_closeClick()
{
    // A failed write leaves the window open; the guard shows the error.
    WriteSettings();
    close();
}
