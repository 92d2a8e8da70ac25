/*
 * Builds one window per test, with its settings in the temporary folder.
 */
#include "MainWindowTest.h"

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    TFormMain::OverrideSettingsFileName(path("hexvarnitor.ini"));
    window = std::make_unique<TFormMain>();
}

void MainWindowTest::TearDown() { window.reset(); }
