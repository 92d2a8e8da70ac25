#include "app/Reader.h"

#include "catalogue/DocumentationAddress.h"
#include "platform/Dialogs.h"
#include "platform/NumberConversion.h"
#include "platform/PlatformError.h"
#include "platform/WindowFrame.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

QString settingsOverride;

const char *const kRasterX = "Raster/x";
const char *const kRasterY = "Raster/y";
const char *const kWidth = "Window/Width";
const char *const kTop = "Window/Top";
const char *const kLeft = "Window/Left";
const char *const kLastFile = "ReloadFile/LastFileName_HEX";
// Our own key: another documentation base address, read at start only.
const char *const kBaseAddress = "Web/BaseAddress";

// The settings class reads a hand-written value with a comma as a list.
QString textValue(const QSettings &settings, const char *key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',');
    return value.toString();
}

// A missing key or a value that is no integer gives the default.
int intValue(const QSettings &settings, const char *key, int defaultValue)
{
    int value = 0;
    return platform::tryStrToInt(textValue(settings, key), value) ? value : defaultValue;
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
    const QSettings settings(SettingsFileName(), QSettings::IniFormat);
    RasterX = intValue(settings, kRasterX, 0);
    RasterY = intValue(settings, kRasterY, 0);
    // The file holds the outer width, frame included.
    resize(intValue(settings, kWidth, 560) - platform::FrameWidth, height());
    const int top = intValue(settings, kTop, 10);
    const int left = intValue(settings, kLeft, 10);
    move(left, top);
    LastFileName = QFile::encodeName(textValue(settings, kLastFile)).toStdString();

    // Anything but a web address keeps the built-in base, so the file cannot
    // make the links open a local file or another program.
    QString base = textValue(settings, kBaseAddress).trimmed();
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
    QSettings settings(fileName, QSettings::IniFormat);
    settings.setValue(kRasterX, QString::number(RasterX));
    settings.setValue(kRasterY, QString::number(RasterY));
    settings.setValue(kWidth, QString::number(width() + platform::FrameWidth));
    settings.setValue(kTop, QString::number(y()));
    settings.setValue(kLeft, QString::number(x()));
    settings.setValue(kLastFile, QFile::decodeName(QByteArray::fromStdString(LastFileName)));
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw platform::PlatformError(
            QString("Fehler beim Schreiben der Datei %1.").arg(QFileInfo(fileName).absoluteFilePath()));
}

void TFormMain::btn_closeClick()
{
    // A failed write leaves the window open; the guard shows the error.
    WriteSettings();
    close();
}
