/*
 * Gives each test a main window of its own with its settings name in a temporary folder, and feeds
 * it images through real files.
 */
#include "MainWindowTest.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    TFormMain::OverrideSettingsFileName(path("hexvarnitor.ini"));
    window = std::make_unique<TFormMain>();
}

void MainWindowTest::TearDown() { window.reset(); }

void MainWindowTest::loadShown(const HexBuilder &hex)
{
    // The counter gives each load a new file: loaded1.hex, then loaded2.hex.
    const QString file = hex.writeTo(path(QString("loaded%1.hex").arg(++loadedFiles)));
    window->LoadHexFile(QFile::encodeName(file).toStdString());
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(window->btn_save->isEnabled()) << "the load did not complete";
    if (!window->isVisible()) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
}

void clickIntoEnd(QLineEdit *edit)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_End);
}
