// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxSessionEvents.h"

#include "fakes/FakeClock.h"
#include "platform/linux/X11ScreenSaverEvents.h"
#include "support/Eventually.h"
#include "support/PrivateSessionBuses.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Bus = PrivateSessionBuses::Bus;

namespace {

// LinuxSessionEvents is driven here through mocked logind, screen saver and Mutter services on
// private buses, and X11ScreenSaverEvents through xset on a real X server. The fixture's tests
// mostly start the mocks, call makeEvents, attach probes and then call start(). Events the backend
// emits are added to `seen` in order, and eventually() waits for them, since signals arrive
// asynchronously. To show that a signal was ignored, a probe first counts its arrival on the app's
// own connection; after that `seen` must be unchanged.
const QString login1 = u"org.freedesktop.login1"_s;
const QString managerPath = u"/org/freedesktop/login1"_s;
const QString manager = u"org.freedesktop.login1.Manager"_s;
const QString sessionPath = u"/org/freedesktop/login1/session/c1"_s;
const QString sessionInterface = u"org.freedesktop.login1.Session"_s;
const QString properties = u"org.freedesktop.DBus.Properties"_s;
const QString gnomeSaver = u"org.gnome.ScreenSaver"_s;
const QString gnomeSaverPath = u"/org/gnome/ScreenSaver"_s;
const QString mutter = u"org.gnome.Mutter.DisplayConfig"_s;
const QString mutterPath = u"/org/gnome/Mutter/DisplayConfig"_s;
const QString mock = u"org.freedesktop.DBus.Mock"_s;
// No X server listens here, so display power comes from Mutter or nowhere.
const QByteArray noDisplay = ":4711";

struct Inhibitor
{
    QString what, who, mode;
};

class LinuxSessionEventsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buses.isUp()) << "dbus-daemon did not start"; }

    void TearDown() override
    {
        events.reset(); // before its connections go with the buses
    }

    // The backend over the private buses, with every event it emits written to `seen`.
    void makeEvents(const QString& sessionId = u"c1"_s, const QByteArray& display = noDisplay)
    {
        systemBus = buses.connect(Bus::system, u"app-system"_s);
        sessionBus = buses.connect(Bus::session, u"app-session"_s);
        events = std::make_unique<LinuxSessionEvents>(
            LinuxSessionEvents::Setup {systemBus, sessionBus, sessionId, display, clock});
        const std::pair<void (SessionEvents::*)(), const char*> signalNames[] = {
            {&SessionEvents::systemWillSleep, "willSleep"},
            {&SessionEvents::systemDidWake, "didWake"},
            {&SessionEvents::screensDidSleep, "screensSlept"},
            {&SessionEvents::screensDidWake, "screensWoke"},
            {&SessionEvents::screenLocked, "locked"},
            {&SessionEvents::screenUnlocked, "unlocked"},
        };
        // The label is captured by value because the loop variable is gone when the signal fires.
        // The connection lasts as long as `events`, which TearDown destroys while `seen` still
        // exists.
        for (const auto& [signal, name] : signalNames) {
            const QString label = QString::fromUtf8(name);
            QObject::connect(events.get(), signal, [this, label] { seen.append(label); });
        }
    }

    // Returns the index that stopMock needs, or a negative number if the script did not start.
    int startLogind(const QStringList& options = {})
    {
        return buses.startScript(
            Bus::system, login1, QStringList {QStringLiteral(TETHERLING_MOCK_LOGIND)} + options);
    }

    // Counts a signal as the app's own connection receives it.
    SignalProbe& probe(QDBusConnection& bus, const QString& service, const QString& path,
        const QString& interface, const QString& name)
    {
        // Kept behind a pointer so that the probe stays at the same address when the vector grows.
        // Both the bus connection and the returned reference rely on that.
        auto& made = probes.emplace_back(std::make_unique<SignalProbe>());
        // Connecting through the same QDBusConnection as the backend matters: a signal the probe
        // has counted has reached the app too.
        bus.connect(service, path, interface, name, made.get(), SLOT(seen(QDBusMessage)));
        return *made;
    }

    void prepareForSleep(bool sleeping)
    {
        const auto reply = buses.emitSignal(
            Bus::system, login1, managerPath, manager, u"PrepareForSleep"_s, u"b"_s, {sleeping});
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    void callOk(Bus bus, const QString& service, const QString& path, const QString& interface,
        const QString& method, const QVariantList& arguments = {})
    {
        const auto reply = buses.call(bus, service, path, interface, method, arguments);
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
    }

    // Asks the mock itself, so tests see what logind would see and not just the backend's own idea
    // of it. An error reply gives an empty list, the same as no inhibitors.
    std::vector<Inhibitor> inhibitors()
    {
        const auto reply
            = buses.call(Bus::system, login1, managerPath, manager, u"ListInhibitors"_s);
        std::vector<Inhibitor> list;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return list;
        // The const matters: on a const QDBusArgument the begin and end calls pick the reading
        // overloads, not the ones that write.
        const auto argument = reply.arguments().value(0).value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            Inhibitor inhibitor;
            QString why;
            uint uid = 0, pid = 0;
            argument.beginStructure();
            // The fields come out in the order they were sent, so the unused reason and the two
            // ids must be read as well, or the next values would be taken from the wrong place.
            argument >> inhibitor.what >> inhibitor.who >> why >> inhibitor.mode >> uid >> pid;
            argument.endStructure();
            list.push_back(inhibitor);
        }
        argument.endArray();
        return list;
    }

    // Declared first and so destroyed last, after the connections made from it.
    PrivateSessionBuses buses;
    FakeClock clock;
    QDBusConnection systemBus {u"unused"_s};
    QDBusConnection sessionBus {u"unused"_s};
    std::unique_ptr<LinuxSessionEvents> events;
    std::vector<std::unique_ptr<SignalProbe>> probes;
    QStringList seen;
};

TEST_F(LinuxSessionEventsTest, HoldsADelayInhibitorWhileAwakeAndLetsGoOnceTheSleepIsNoted)
{
    ASSERT_GE(startLogind(), 0);
    makeEvents();
    // Attached before start(), so that its count covers the announcements from the first one on.
    auto& announced = probe(systemBus, login1, managerPath, manager, u"PrepareForSleep"_s);
    bool heldWhileNoting = false;
    // Runs while systemWillSleep is being emitted. The inhibitor must still be held at that
    // moment, because a delay inhibitor is what keeps logind waiting for the listeners to finish.
    QObject::connect(events.get(), &SessionEvents::systemWillSleep,
        [&] { heldWhileNoting = events->holdsSleepInhibitor(); });
    events->start();

    ASSERT_TRUE(eventually([&] { return inhibitors().size() == 1; }));
    const Inhibitor taken = inhibitors().front();
    EXPECT_EQ(taken.what, u"sleep"_s);
    EXPECT_EQ(taken.who, u"Tetherling"_s);
    EXPECT_EQ(taken.mode, u"delay"_s);

    prepareForSleep(true);
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList {u"willSleep"_s});
    EXPECT_TRUE(heldWhileNoting) << "the machine must not sleep before the time is written";
    // Once the sleep is noted the inhibitor has to go, or it would hold up the machine until
    // logind's delay runs out.
    EXPECT_TRUE(eventually([&] { return inhibitors().empty(); }));

    // Waking up takes a new inhibitor, ready for the next sleep.
    prepareForSleep(false);
    ASSERT_TRUE(eventually([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList {u"willSleep"_s, u"didWake"_s}));
    EXPECT_TRUE(eventually([&] { return inhibitors().size() == 1; }));

    // A repeated announcement is not a second sleep or resume.
    prepareForSleep(false);
    // Three announcements were sent: true, false and false again. The third has arrived once the
    // count is 3, and processEvents then runs whatever is still queued before the test checks that
    // nothing was added.
    ASSERT_TRUE(eventually([&] { return announced.count == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(inhibitors().size(), 1u);
}

TEST_F(LinuxSessionEventsTest, LockedHintAndAScreenSaverReportingOneLockTellItOnce)
{
    ASSERT_GE(startLogind(), 0);
    ASSERT_GE(
        buses.startMock(Bus::session, gnomeSaver, {u"--template"_s, u"gnome_screensaver"_s}), 0);
    makeEvents();
    auto& saverChanges
        = probe(sessionBus, gnomeSaver, gnomeSaverPath, gnomeSaver, u"ActiveChanged"_s);
    auto& hintChanges = probe(systemBus, login1, sessionPath, properties, u"PropertiesChanged"_s);
    events->start();
    // Used as the sign that the backend has found logind, so the hint is not changed halfway
    // through its start.
    ASSERT_TRUE(eventually([&] { return events->holdsSleepInhibitor(); }));

    callOk(Bus::system, login1, sessionPath, sessionInterface, u"SetLockedHint"_s, {true});
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList {u"locked"_s});
    EXPECT_TRUE(events->isLocked());

    // Two sources now say locked, and the screen counts as locked while at least one does. The
    // steps are hint on (locked), saver on (no event), hint off (no event), saver off (unlocked),
    // so two events come from four changes.
    callOk(Bus::session, gnomeSaver, gnomeSaverPath, gnomeSaver, u"SetActive"_s, {true});
    ASSERT_TRUE(eventually([&] { return saverChanges.count == 1; }));
    // logind says unlocked, the screensaver still says locked: still locked.
    callOk(Bus::system, login1, sessionPath, sessionInterface, u"SetLockedHint"_s, {false});
    // Counts both hint changes, on and off. Without this wait the check below could pass simply
    // because the second one had not arrived yet.
    ASSERT_TRUE(eventually([&] { return hintChanges.count == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QStringList {u"locked"_s});
    EXPECT_TRUE(events->isLocked());

    callOk(Bus::session, gnomeSaver, gnomeSaverPath, gnomeSaver, u"SetActive"_s, {false});
    ASSERT_TRUE(eventually([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList {u"locked"_s, u"unlocked"_s}));
    EXPECT_FALSE(events->isLocked());
}

TEST_F(LinuxSessionEventsTest, FollowsTheFreedesktopScreenSaverOnOnePathAndDropsItsLockWhenItGoes)
{
    const QString saver = u"org.freedesktop.ScreenSaver"_s;
    const QString otherPath = u"/org/freedesktop/ScreenSaver"_s;
    const int index = buses.startMock(Bus::session, saver, {saver, u"/ScreenSaver"_s, saver});
    ASSERT_GE(index, 0);
    // Adds a second object to the running mock, so one service offers the same interface on two
    // paths, as the test needs.
    ASSERT_EQ(buses.gdbus(Bus::session, u"call"_s,
                  {u"-d"_s, saver, u"-o"_s, u"/ScreenSaver"_s, u"-m"_s, mock + u".AddObject"_s,
                      otherPath, saver, u"{}"_s, u"[]"_s}),
        0);
    makeEvents();
    auto& onOtherPath = probe(sessionBus, saver, otherPath, saver, u"ActiveChanged"_s);
    events->start();

    // KDE announces each change on both paths; only one of them counts.
    ASSERT_NE(
        buses.emitSignal(Bus::session, saver, otherPath, saver, u"ActiveChanged"_s, u"b"_s, {true})
            .type(),
        QDBusMessage::ErrorMessage);
    // The signal on the other path is sent first and on its own. Its arrival is confirmed before
    // `seen` is checked, so an empty list means it was ignored and not just late.
    ASSERT_TRUE(eventually([&] { return onOtherPath.count == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.isEmpty());

    ASSERT_NE(buses
                  .emitSignal(Bus::session, saver, u"/ScreenSaver"_s, saver, u"ActiveChanged"_s,
                      u"b"_s, {true})
                  .type(),
        QDBusMessage::ErrorMessage);
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList {u"locked"_s});

    // A screensaver that goes away takes its lock with it.
    buses.stopMock(index);
    // No ActiveChanged(false) is sent here: the unlock has to follow from the service leaving the
    // bus.
    ASSERT_TRUE(eventually([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList {u"locked"_s, u"unlocked"_s}));
}

TEST_F(LinuxSessionEventsTest, PicksLogindUpAgainAfterARestart)
{
    const int first = startLogind();
    ASSERT_GE(first, 0);
    makeEvents();
    events->start();
    ASSERT_TRUE(eventually([&] { return events->holdsSleepInhibitor(); }));
    callOk(Bus::system, login1, sessionPath, sessionInterface, u"SetLockedHint"_s, {true});
    ASSERT_TRUE(eventually([&] { return seen == QStringList {u"locked"_s}; }));

    buses.stopMock(first);
    // A logind that has gone can hold nothing for us, so the backend must drop its inhibitor. The
    // lock it reported stays, unlike that of a screen saver that leaves: the screen may well still
    // be locked.
    ASSERT_TRUE(eventually([&] { return !events->holdsSleepInhibitor(); }));
    EXPECT_EQ(seen, QStringList {u"locked"_s}) << "logind away is not an unlock";

    ASSERT_GE(startLogind(), 0);
    // The new process knows nothing of the old inhibitor, so the backend has to ask for another.
    // Both sides are checked: the mock's list and the backend's own flag.
    ASSERT_TRUE(eventually([&] { return inhibitors().size() == 1; }));
    EXPECT_TRUE(eventually([&] { return events->holdsSleepInhibitor(); }));
    // The new logind's session starts unlocked; its hint is read afresh.
    ASSERT_TRUE(eventually([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen.last(), u"unlocked"_s);

    // From here on the new logind must be followed as the old one was, for sleep, wake and the
    // locked hint alike.
    prepareForSleep(true);
    ASSERT_TRUE(eventually([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen.last(), u"willSleep"_s);
    EXPECT_TRUE(eventually([&] { return inhibitors().empty(); }));
    prepareForSleep(false);
    ASSERT_TRUE(eventually([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen.last(), u"didWake"_s);
    callOk(Bus::system, login1, sessionPath, sessionInterface, u"SetLockedHint"_s, {true});
    ASSERT_TRUE(eventually([&] { return seen.size() == 5; }));
    EXPECT_EQ(seen.last(), u"locked"_s);
}

TEST_F(LinuxSessionEventsTest, WithoutASessionIdFindsTheSessionThroughAuto)
{
    ASSERT_GE(startLogind({u"--auto"_s}), 0);
    makeEvents(QString());
    events->start();
    // There is no wait after start(), so the hint may change before or after the backend first
    // reads it. One "locked" is expected either way.
    callOk(Bus::system, login1, sessionPath, sessionInterface, u"SetLockedHint"_s, {true});
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList {u"locked"_s});
}

TEST_F(LinuxSessionEventsTest, WithoutASessionLockedHintIsOffButSleepStillWorks)
{
    // No XDG_SESSION_ID and no session/auto: never GetSession(''), which the mock would not
    // survive.
    ASSERT_GE(startLogind(), 0);
    makeEvents(QString());
    events->start();
    ASSERT_TRUE(eventually([&] { return events->holdsSleepInhibitor(); }));
    // The hint changes before the sleep is announced, and signals from one sender arrive in order.
    // By the time "willSleep" is seen, a lock event would have been recorded ahead of it.
    callOk(Bus::system, login1, sessionPath, sessionInterface, u"SetLockedHint"_s, {true});
    prepareForSleep(true);
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList {u"willSleep"_s});
}

TEST_F(LinuxSessionEventsTest, AbsentServicesAreOffUntilTheyAppear)
{
    QStringList debugLines;
    // The backend tells which services are absent in debug lines, and this turns them on for its
    // category.
    QLoggingCategory::setFilterRules(u"tetherling.session.debug=true"_s);
    // A message handler is a plain function pointer, so the lambda cannot capture anything. It
    // reaches the list through this static pointer, which is set again on each run.
    static QStringList* lines = nullptr;
    lines = &debugLines;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines->append(text); });

    // Made after the handler is in place, so that lines written during construction are caught
    // too.
    makeEvents();
    events->start();
    ASSERT_TRUE(eventually([&] {
        // The exact counts show that an absent service is reported a fixed number of times and not
        // over and over: two lines for logind and one for each of the others.
        return debugLines.filter(u"no logind"_s).size() == 2
            && debugLines.filter(u"no org.gnome.ScreenSaver"_s).size() == 1
            && debugLines.filter(u"no Mutter"_s).size() == 1
            && debugLines.filter(u"no X server"_s).size() == 1;
    })) << debugLines.join(u'\n').toStdString();
    EXPECT_FALSE(events->holdsSleepInhibitor());

    // A screensaver that starts after us is followed from then on.
    ASSERT_GE(
        buses.startMock(Bus::session, gnomeSaver, {u"--template"_s, u"gnome_screensaver"_s}), 0);
    // The line tells that the backend has noticed the newcomer. Activating the screen saver sooner
    // would leave open whether its signal was being followed or its state was read at the start.
    ASSERT_TRUE(eventually(
        [&] { return !debugLines.filter(u"org.gnome.ScreenSaver is there"_s).isEmpty(); }));
    callOk(Bus::session, gnomeSaver, gnomeSaverPath, gnomeSaver, u"SetActive"_s, {true});
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen, QStringList {u"locked"_s});

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
}

TEST_F(LinuxSessionEventsTest, WithoutAnyBusNothingFiresAndNothingBreaks)
{
    // Nothing listens at this path, so the connection exists but is not connected.
    QDBusConnection none
        = QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"none"_s);
    ASSERT_FALSE(none.isConnected());
    LinuxSessionEvents lonely({none, none, u"c1"_s, noDisplay, clock});
    int emitted = 0;
    for (auto signal : {&SessionEvents::systemWillSleep, &SessionEvents::systemDidWake,
             &SessionEvents::screensDidSleep, &SessionEvents::screensDidWake,
             &SessionEvents::screenLocked, &SessionEvents::screenUnlocked})
        QObject::connect(&lonely, signal, [&] { ++emitted; });
    // Started, stopped and started again, because a second start with nothing to connect to must
    // be as quiet as the first.
    lonely.start();
    QCoreApplication::processEvents();
    lonely.stop();
    lonely.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(lonely.isLocked());
    EXPECT_FALSE(lonely.holdsSleepInhibitor());
    EXPECT_FALSE(lonely.readsX11ScreenSaver());
    // Named connections are kept in a list for the whole process, so the name is given back here.
    QDBusConnection::disconnectFromBus(u"none"_s);
}

TEST_F(LinuxSessionEventsTest, DisplayPowerComesFromMutterAndFromX11WithoutIt)
{
    // The last step falls back to a real X server, so without one the test is skipped and not
    // failed.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server (run under scripts/test-session.sh)";
    const int index = buses.startMock(Bus::session, mutter, {mutter, mutterPath, mutter});
    ASSERT_GE(index, 0);
    // The property exists before the backend starts and says 0, displays on. The first change to 3
    // is then a real step from on to off.
    callOk(Bus::session, mutter, mutterPath, mock, u"AddProperty"_s,
        {mutter, u"PowerSaveMode"_s, QVariant::fromValue(QDBusVariant(0))});
    makeEvents(u"c1"_s, QByteArray());
    events->start();
    auto& changes = probe(sessionBus, mutter, mutterPath, properties, u"PropertiesChanged"_s);

    const auto setMode = [&](int mode) {
        callOk(Bus::session, mutter, mutterPath, mock, u"UpdateProperties"_s,
            {mutter, QVariantMap {{u"PowerSaveMode"_s, mode}}});
    };
    // Any mode but 0 counts as off here. The sequence 3, 1, 0 gives "screensSlept", nothing, then
    // "screensWoke": going from one kind of off to another is not a second sleep.
    setMode(3);
    ASSERT_TRUE(eventually([&] { return !seen.isEmpty(); }));
    setMode(1); // still off
    setMode(0);
    // All three changes must have arrived, or a needless second "screensSlept" for mode 1 could be
    // missed.
    ASSERT_TRUE(eventually([&] { return changes.count == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (QStringList {u"screensSlept"_s, u"screensWoke"_s}));
    EXPECT_FALSE(events->readsX11ScreenSaver()) << "Mutter knows better than the X server";

    // With Mutter gone from the bus, the backend has to turn to the X server without being
    // restarted.
    buses.stopMock(index);
    EXPECT_TRUE(eventually([&] { return events->readsX11ScreenSaver(); }));
}

// The X server's own screen saver, switched by xset as its idle timer would.
TEST(X11ScreenSaverEventsTest, ReportsTheScreenSaverComingOnAndGoingOff)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server (run under scripts/test-session.sh)";
    X11ScreenSaverEvents screenSaver;
    std::vector<bool> reports;
    QObject::connect(&screenSaver, &X11ScreenSaverEvents::reported,
        [&](bool asleep) { reports.push_back(asleep); });
    screenSaver.start();
    ASSERT_TRUE(screenSaver.isRunning());

    // Runs `xset s <what>` and returns its exit code. A tool that cannot be started gives a
    // negative number, so the comparison with 0 catches that as well.
    const auto xset = [](const char* what) {
        return QProcess::execute(u"xset"_s, {u"s"_s, QString::fromUtf8(what)});
    };
    ASSERT_EQ(xset("activate"), 0);
    // Waits for the first report before resetting, so that on and off come as two separate
    // reports.
    ASSERT_TRUE(eventually([&] { return reports.size() == 1; }));
    ASSERT_EQ(xset("reset"), 0);
    ASSERT_TRUE(eventually([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, (std::vector<bool> {true, false}));

    screenSaver.stop();
    EXPECT_FALSE(screenSaver.isRunning());
    // The same switching as before, now after stop(): the count has to stay at two.
    ASSERT_EQ(xset("activate"), 0);
    ASSERT_EQ(xset("reset"), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 2u);
}

TEST(X11ScreenSaverEventsTest, WithoutAnXServerStaysOff)
{
    X11ScreenSaverEvents screenSaver(noDisplay);
    // Failing to reach the display must leave start() without effect, which the caller can tell
    // from isRunning().
    screenSaver.start();
    EXPECT_FALSE(screenSaver.isRunning());
}

} // namespace
