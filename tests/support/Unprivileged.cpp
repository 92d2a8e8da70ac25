/*
 * Lets a permission test run without root's rights. A caller that is not root is told to run its
 * own body; root copies the executable to a temporary folder and starts the current test there
 * through setpriv. That child is no longer root, so it takes the first return and runs the body,
 * and the parent judges its exit and output.
 */
#include "Unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

UnprivilegedRun runUnprivileged()
{
    if (::geteuid() != 0)
        return {true, {}};
    const passwd *nobody = ::getpwnam("nobody");
    // An entry with uid 0 would leave the child root, and it would start a child in turn.
    if (!nobody || nobody->pw_uid == 0)
        return {false, "there is no unprivileged user \"nobody\""};
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty())
        return {false, "setpriv is not installed"};

    // The build tree may lie in a folder closed to other users.
    QTemporaryDir folder;
    const QString executable = folder.filePath("test");
    const auto readableByAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (!folder.isValid() || !QFile::setPermissions(folder.path(), readableByAll) ||
        !QFile::copy(QCoreApplication::applicationFilePath(), executable) ||
        !QFile::setPermissions(executable, readableByAll))
        return {false, "the test executable cannot be copied for another user"};

    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited TMPDIR may be closed to the child, which needs a folder it can write to.
    environment.insert("TMPDIR", "/tmp");
    environment.insert("HOME", folder.path());
    child.setProcessEnvironment(environment);
    child.start(setpriv, {QString("--reuid=%1").arg(nobody->pw_uid), QString("--regid=%1").arg(nobody->pw_gid),
                          "--clear-groups", "--", executable,
                          QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    if (!child.waitForStarted())
        return {false, "setpriv cannot be started"};
    child.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Without this line the test never began, which is a reason to skip; after it, a bad result is
    // a failure.
    if (!output.contains("[ RUN      ]"))
        return {false, "the test cannot be run as \"nobody\": " + output};
    // A skipped test also exits with 0, so one passed test is required.
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test."))
        << "as \"nobody\":\n" << output.toStdString();
    return {false, {}};
}
