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

// A session bus that starts services from the folders of XDG_DATA_DIRS, as a desktop's bus does.
class ActivatingBus
{
public:
    // `environment` is the daemon's, and so that of the services it starts.
    explicit ActivatingBus(const QProcessEnvironment& environment)
    {
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
        if (m_daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~ActivatingBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("activating"));
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }
    QDBusConnection connection() const
    {
        return QDBusConnection::connectToBus(address, QStringLiteral("activating"));
    }

    QString address;

private:
    QProcess m_daemon;
};

class Executable : public testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/test-session.sh";
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs dbus-daemon and xdotool";
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(buses.isUp()) << "dbus-daemon did not start";
        // Past the first-run pages, so that nothing covers the screen.
        QDir(config.path()).mkpath(QStringLiteral("tetherling"));
        QFile prefs(config.filePath(QStringLiteral("tetherling/preferences.json")));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        prefs.write(R"({"onboardingCompleted": true})");
        prefs.close();

        environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), buses.address(Bus::session));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), buses.address(Bus::system));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    }

    void TearDown() override
    {
        for (QProcess* process : {&first, &second}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                process->waitForFinished(5000);
            }
        }
    }

    void start(QProcess& process, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TETHERLING_EXECUTABLE), arguments);
    }

    // Starts the first instance and waits until it owns the session's name.
    void startFirst(const QStringList& arguments = {})
    {
        start(first, arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return nameIsOwned(); }, 10'000))
            << "the first instance never took its name";
    }

    bool nameIsOwned()
    {
        return buses.driver(Bus::session).interface()->isServiceRegistered(serviceName).value();
    }

    // X windows of the first instance with exactly this title.
    QStringList windowsNamed(const QString& title) const
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(first.processId()),
                QStringLiteral("--name"), u'^' + title + u'$'});
        search.waitForFinished(5000);
        return QString::fromUtf8(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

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
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return connection.interface()->isServiceRegistered(serviceName).value(); }, 10'000))
        << "the first instance never took its name";
    EXPECT_EQ(first.state(), QProcess::Running) << "no tray host must not stop the app";
    EXPECT_TRUE(windowsNamed(QStringLiteral("Tetherling Settings")).isEmpty());

    start(second);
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
    QTest::qWait(300);
    EXPECT_EQ(windowsNamed(QStringLiteral("Tetherling Settings")).size(), 1);
}

TEST_F(Executable, HelpVersionAndBadOptionsAnswerWithoutADisplayOrTheRunningInstance)
{
    startFirst();
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QString stdoutStart;
        QString stderrStart;
    };
    for (const Case& run :
        {Case {{QStringLiteral("--version")}, 0,
             QStringLiteral("tetherling " TETHERLING_VERSION "\n"), {}},
            Case {{QStringLiteral("--help")}, 0, QStringLiteral("Usage: tetherling [options]"), {}},
            Case {{QStringLiteral("--no-such-option")}, 2, {},
                QStringLiteral("tetherling: Unknown option 'no-such-option'.")}}) {
        QProcess process;
        QProcessEnvironment bare = environment;
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            bare.remove(QLatin1String(display));
        process.setProcessEnvironment(bare);
        process.start(QStringLiteral(TETHERLING_EXECUTABLE), run.arguments);
        ASSERT_TRUE(process.waitForFinished(10'000));
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), run.exitCode) << run.arguments.first().toStdString();
        EXPECT_TRUE(out.startsWith(run.stdoutStart) && (run.stdoutStart.isEmpty() == out.isEmpty()))
            << out.toStdString();
        EXPECT_TRUE(err.startsWith(run.stderrStart)) << err.toStdString();
        if (run.exitCode == 2) {
            EXPECT_TRUE(err.contains(QStringLiteral("Usage: tetherling"))) << err.toStdString();
        }
    }
    // None of them reached the running instance.
    QTest::qWait(300);
    EXPECT_TRUE(windowsNamed(QStringLiteral("Tetherling Settings")).isEmpty());
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Executable, QuitEndsTheRunningInstanceAndStartsNone)
{
    startFirst();
    start(second, {QStringLiteral("--quit")});
    ASSERT_TRUE(second.waitForFinished(10'000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(first.waitForFinished(10'000)) << "the running instance did not quit";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    // With none running there is nothing to do, and nothing is started.
    QProcess again;
    start(again, {QStringLiteral("--quit")});
    ASSERT_TRUE(again.waitForFinished(10'000));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_FALSE(nameIsOwned());
}

TEST_F(Executable, SettingsOptionStartsWithTheSettingsOpen)
{
    startFirst({QStringLiteral("--settings")});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return windowsNamed(QStringLiteral("Tetherling Settings")).size() == 1; }, 10'000))
        << "no settings window";
}

TEST_F(Executable, StartedByTheBusForADesktopsActivateItOpensNothingUntilAskedAgain)
{
    // The session bus starts the app from its service file, as a D-Bus activatable desktop
    // entry has the desktop do.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("dbus-1/services")));
    QFile service(
        data.filePath(QStringLiteral("dbus-1/services/org.tetherling.Tetherling.service")));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write(
        "[D-BUS Service]\nName=org.tetherling.Tetherling\nExec=" TETHERLING_EXECUTABLE "\n");
    service.close();
    QProcessEnvironment daemonEnvironment = environment;
    daemonEnvironment.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
    daemonEnvironment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    ActivatingBus activatingBus(daemonEnvironment);
    ASSERT_FALSE(activatingBus.address.isEmpty());
    QDBusConnection connection = activatingBus.connection();
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(serviceName,
            QStringLiteral("/org/tetherling/Tetherling"),
            QStringLiteral("org.freedesktop.Application"), method);
        message.setArguments(arguments);
        return connection.call(message, QDBus::Block, 20'000);
    };

    EXPECT_EQ(call(QStringLiteral("Activate"), {QVariantMap()}).type(), QDBusMessage::ReplyMessage);
    const uint pid = connection.interface()->servicePid(serviceName).value();
    ASSERT_NE(pid, 0u) << "the bus did not start the app";
    QTest::qWait(500);
    const auto settingsWindows = [&] {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                QStringLiteral("^Tetherling Settings$")});
        search.waitForFinished(5000);
        return QString::fromUtf8(search.readAllStandardOutput())
            .split(u'\n', Qt::SkipEmptyParts)
            .size();
    };
    EXPECT_EQ(settingsWindows(), 0) << "the start itself opened the settings";

    EXPECT_EQ(call(QStringLiteral("ActivateAction"),
                  {QStringLiteral("settings"), QVariantList(), QVariantMap()})
                  .type(),
        QDBusMessage::ReplyMessage);
    EXPECT_TRUE(QTest::qWaitFor([&] { return settingsWindows() == 1; }, 10'000));

    EXPECT_EQ(call(QStringLiteral("ActivateAction"),
                  {QStringLiteral("quit"), QVariantList(), QVariantMap()})
                  .type(),
        QDBusMessage::ReplyMessage);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !connection.interface()->isServiceRegistered(serviceName).value(); }, 10'000))
        << "the quit action did not end it";
}

} // namespace
