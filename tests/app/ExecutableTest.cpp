// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real `tetherling` on the test session's X display with a session bus of its own.
#include "support/PrivateSessionBuses.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString serviceName = QStringLiteral("org.tetherling.Tetherling");
using Bus = PrivateSessionBuses::Bus;

// GoogleTest builds a new fixture for each test, so each one gets its own settings folder, its own
// pair of buses and process objects that have not been started.
class Executable : public testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here returns from SetUp and leaves out the test body, but TearDown still runs.
        // That is why TearDown looks at the state of each process first.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/test-session.sh";
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs dbus-daemon and xdotool";
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(buses.isUp()) << "dbus-daemon did not start";
        // Past the first-run pages, so that nothing covers the screen.
        QDir(config.path()).mkpath(QStringLiteral("tetherling"));
        // The file has to be complete and closed before the program starts, as the program is a
        // separate process that reads it from disk.
        QFile prefs(config.filePath(QStringLiteral("tetherling/preferences.json")));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        prefs.write(R"({"onboardingCompleted": true})");
        prefs.close();

        // Starting from the inherited environment keeps DISPLAY and PATH for the child.
        environment = QProcessEnvironment::systemEnvironment();
        // A platform inherited from the test run, such as offscreen, would keep the windows off
        // the X display, where xdotool looks for them.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), buses.address(Bus::session));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), buses.address(Bus::system));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    }

    void TearDown() override
    {
        // A process that ignores the request for 5 seconds is left to the destructor of QProcess,
        // which kills it.
        for (QProcess* process : {&first, &second}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                process->waitForFinished(5000);
            }
        }
    }

    void start(QProcess& process)
    {
        process.setProcessEnvironment(environment);
        // Forwards what the program writes to stderr into the test's own output, where it helps to
        // explain a failure.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TETHERLING_EXECUTABLE), QStringList());
    }

    // X windows of the first instance with exactly this title.
    QStringList windowsNamed(const QString& title) const
    {
        // xdotool takes the name as a regular expression, so ^ and $ turn a partial match into an
        // exact one, and a title with special characters would need escaping. It prints one window
        // id per line; with no match the output is empty and so is the list.
        QProcess search;
        search.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                QString::number(first.processId()), QStringLiteral("--name"), u'^' + title + u'$'});
        search.waitForFinished(5000);
        return QString::fromUtf8(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Members are destroyed in reverse order: the processes go first, then the buses and last the
    // folder, so a child never outlives what it was started with.
    QTemporaryDir config;
    // Buses of its own, so that no other test's instance owns the name.
    PrivateSessionBuses buses;
    QProcessEnvironment environment;
    QProcess first;
    QProcess second;
};

TEST_F(Executable, RunsWithoutATrayAndASecondStartOpensTheFirstOnesSettings)
{
    start(first);
    QDBusConnection connection = buses.connect(Bus::session, QStringLiteral("executable-test"));
    ASSERT_TRUE(connection.isConnected());
    // Owning the name is the sign that the first instance is ready. Starting the second one
    // earlier would let the two race for it. qWaitFor keeps the event loop running between its
    // checks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return connection.interface()->isServiceRegistered(serviceName).value(); }, 10'000))
        << "the first instance never took its name";
    EXPECT_EQ(first.state(), QProcess::Running) << "no tray host must not stop the app";
    // No window may be open yet, or the one found later would not prove that the second start
    // opened it.
    EXPECT_TRUE(windowsNamed(QStringLiteral("Tetherling Settings")).isEmpty());

    start(second);
    // The second process has to end by itself, with code 0: handing over to the running instance
    // counts as success.
    ASSERT_TRUE(second.waitForFinished(10'000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return windowsNamed(QStringLiteral("Tetherling Settings")).size() == 1; }, 10'000))
        << "the running instance did not open its settings";
    EXPECT_EQ(first.state(), QProcess::Running);

    // A third start while the window is open brings the same window back, not a second one.
    QProcess third;
    third.setProcessEnvironment(environment);
    third.start(QStringLiteral(TETHERLING_EXECUTABLE), QStringList());
    ASSERT_TRUE(third.waitForFinished(10'000));
    EXPECT_EQ(third.exitCode(), 0);
    // There is no event to wait for when nothing should happen, so this gives an unwanted second
    // window time to appear before the count.
    QTest::qWait(300);
    EXPECT_EQ(windowsNamed(QStringLiteral("Tetherling Settings")).size(), 1);
}

} // namespace
