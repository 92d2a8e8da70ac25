#pragma once

#include "HexBuilder.h"
#include "ScriptedDialogs.h"
#include "app/Reader.h"

#include <QTemporaryDir>

class QLineEdit;

#include <gtest/gtest.h>

#include <memory>

// Clicks into an edit and presses End, so the cursor stands after its text,
// as a user starts to mend a number.
void clickIntoEnd(QLineEdit *edit);

// A test with the real main window, headless, its boxes answered by the
// script, and a fresh temporary folder for files.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path in the temporary folder.
    QString path(const QString &name) const { return dir.filePath(name); }
    std::string pathStd(const QString &name) const { return path(name).toStdString(); }

    // Writes the image into the temporary folder and loads it through the
    // program's load; the first time, the window is then shown and made
    // active, so keys and focus changes reach its controls as a user's do.
    void loadShown(const HexBuilder &hex);

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormMain> window;

private:
    int loadedFiles = 0;
};
