#include "app/Reader.h"

#include <QCoreApplication>

// TODO: being written.
namespace {
QString settingsOverride;
}

QString TFormMain::SettingsFileName()
{
    if (!settingsOverride.isEmpty())
        return settingsOverride;
    return QCoreApplication::applicationFilePath() + ".ini";
}

void TFormMain::OverrideSettingsFileName(const QString &fileName) { settingsOverride = fileName; }

void TFormMain::ReadSettings() {}
void TFormMain::WriteSettings() {}
void TFormMain::btn_closeClick() { close(); }
