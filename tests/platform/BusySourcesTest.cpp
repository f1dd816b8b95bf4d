// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DBusDoNotDisturb.h"
#include "platform/linux/DBusIdleInhibitors.h"
#include "support/Eventually.h"
#include "support/PrivateSessionBuses.h"

#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Bus = PrivateSessionBuses::Bus;

namespace {

// Both checkers are run here against services mocked on private system and session buses. SetUp
// connects to the two buses, startService puts a mock on one of them with its properties and
// methods, and setProperty later changes what that mock answers. A test then calls isOn() or
// heldByAnotherProgram() again on the same object and expects the new state. The helpers go
// through callOk, so a mock that refuses its setup shows up as a failure of its own and not as a
// wrong answer from the checker.
const QString mock = u"org.freedesktop.DBus.Mock"_s;
const QString portal = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalSettings = u"org.freedesktop.portal.Settings"_s;
const QString notifications = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
const QString login1 = u"org.freedesktop.login1"_s;
const QString sessionManager = u"org.gnome.SessionManager"_s;
const QString sessionManagerPath = u"/org/gnome/SessionManager"_s;
const QString kdeAgent = u"org.kde.Solid.PowerManagement"_s;
const QString kdeAgentPath = u"/org/kde/Solid/PowerManagement/PolicyAgent"_s;
const QString kdeAgentInterface = u"org.kde.Solid.PowerManagement.PolicyAgent"_s;
const QString powerManagement = u"org.freedesktop.PowerManagement"_s;
const QString powerManagementPath = u"/org/freedesktop/PowerManagement/Inhibit"_s;
const QString powerManagementInterface = u"org.freedesktop.PowerManagement.Inhibit"_s;

class BusySourcesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buses.isUp()) << "dbus-daemon did not start";
        systemBus = buses.connect(Bus::system, u"app-system"_s);
        sessionBus = buses.connect(Bus::session, u"app-session"_s);
    }

    // A dbusmock object with `methods` as (name, in, out, Python code) and `properties`.
    void startService(Bus bus, const QString& service, const QString& path,
        const QString& interface, const QVariantMap& properties,
        const QList<QStringList>& methods = {})
    {
        // A negative index means the mock did not start. The fatal assertion leaves this helper,
        // not the test that called it, so the test goes on but is marked as failed.
        ASSERT_GE(buses.startMock(bus, service, {service, path, interface}), 0)
            << service.toStdString();
        // AddProperty takes its value as a D-Bus variant. A plain QVariant argument would be sent
        // as the bare type inside it, hence the explicit QDBusVariant.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            callOk(bus, service, path, u"AddProperty"_s,
                {interface, it.key(), QVariant::fromValue(QDBusVariant(it.value()))});
        for (const QStringList& method : methods)
            callOk(bus, service, path, u"AddMethod"_s,
                {interface, method.at(0), method.at(1), method.at(2), method.at(3)});
    }

    // No QDBusVariant is needed here: a QVariantMap already goes out as a map from strings to
    // variants.
    void setProperty(Bus bus, const QString& service, const QString& path, const QString& interface,
        const QString& name, const QVariant& value)
    {
        callOk(bus, service, path, u"UpdateProperties"_s, {interface, QVariantMap {{name, value}}});
    }

    // Calls go to the mock's control interface, not to the interface being imitated, so a test can
    // reshape a service while the checker is using it.
    void callOk(Bus bus, const QString& service, const QString& path, const QString& method,
        const QVariantList& arguments)
    {
        const auto reply = buses.call(bus, service, path, mock, method, arguments);
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
    }

    // The settings portal, answering for GNOME's show-banners from a property the test sets,
    // double-wrapped as portals before ReadOne send it.
    void startPortal(bool showBanners)
    {
        // Read looks the property up at the time of the call, so changing TestShowBanners changes
        // the next answer. A request for some other namespace or key gets NotFound instead of a
        // value. With variant_level=2 the boolean arrives as a variant inside a variant, and the
        // reader has to unwrap it twice.
        startService(Bus::session, portal, portalPath, portalSettings,
            {{u"TestShowBanners"_s, showBanners}},
            {{u"Read"_s, u"ss"_s, u"v"_s,
                u"if args[0] != 'org.gnome.desktop.notifications' or args[1] != 'show-banners':\n"
                "    raise dbus.exceptions.DBusException('no such key', "
                "name='org.freedesktop.portal.Error.NotFound')\n"
                "ret = dbus.Boolean(self.Get('org.freedesktop.portal.Settings', "
                "'TestShowBanners'), variant_level=2)"_s}});
    }

    // Asks the logind mock for an inhibitor. It lasts as long as the returned descriptor is open,
    // so the caller must keep the result in a variable: dropping it would release the inhibitor at
    // once.
    QDBusUnixFileDescriptor inhibit(const QString& what, const QString& who, const QString& mode)
    {
        const auto reply = buses.call(Bus::system, login1, u"/org/freedesktop/login1"_s,
            u"org.freedesktop.login1.Manager"_s, u"Inhibit"_s, {what, who, u"testing"_s, mode});
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. After an error value(0) falls back to an empty QVariant, and the caller gets an
        // invalid descriptor.
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusUnixFileDescriptor>();
    }

    // Declared before the connections and so destroyed after them.
    PrivateSessionBuses buses;
    // QDBusConnection has no default constructor, so both start as unconnected placeholders until
    // SetUp replaces them.
    QDBusConnection systemBus {u"unused"_s};
    QDBusConnection sessionBus {u"unused"_s};
};

TEST_F(BusySourcesTest, WithoutAnyServiceNobodyIsBusy)
{
    DBusDoNotDisturb doNotDisturb(sessionBus);
    // The last argument is the process id taken as our own. It must differ from the one the logind
    // mock lists, or the inhibitors there would be passed over.
    DBusIdleInhibitors inhibitors(systemBus, sessionBus, 1);
    EXPECT_FALSE(doNotDisturb.isOn());
    EXPECT_FALSE(inhibitors.heldByAnotherProgram());

    // Not even a bus to ask.
    DBusDoNotDisturb disconnected(QDBusConnection(u"never-connected"_s));
    DBusIdleInhibitors nowhere(
        QDBusConnection(u"never-connected"_s), QDBusConnection(u"never-connected"_s), 1);
    EXPECT_FALSE(disconnected.isOn());
    EXPECT_FALSE(nowhere.heldByAnotherProgram());
}

TEST_F(BusySourcesTest, GnomeBannersOffThroughThePortalAreDoNotDisturb)
{
    startPortal(true);
    DBusDoNotDisturb doNotDisturb(sessionBus);
    EXPECT_FALSE(doNotDisturb.isOn());

    // The sense is inverted: show-banners false means do not disturb is on. There is no
    // eventually() around the checks, so the very next isOn() has to see the change.
    setProperty(Bus::session, portal, portalPath, portalSettings, u"TestShowBanners"_s, false);
    EXPECT_TRUE(doNotDisturb.isOn());
    setProperty(Bus::session, portal, portalPath, portalSettings, u"TestShowBanners"_s, true);
    EXPECT_FALSE(doNotDisturb.isOn());
}

TEST_F(BusySourcesTest, AnInhibitedNotificationServerIsDoNotDisturb)
{
    startService(
        Bus::session, notifications, notificationsPath, notifications, {{u"Inhibited"_s, false}});
    // A portal without GNOME's key (KDE's) says nothing either way.
    startService(Bus::session, portal, portalPath, portalSettings, {},
        {{u"Read"_s, u"ss"_s, u"v"_s,
            u"raise dbus.exceptions.DBusException('no such key', "
            "name='org.freedesktop.portal.Error.NotFound')"_s}});
    // At this point the server says false and the portal answers with an error. When Inhibited
    // turns true below, the portal still gives an error, so the result can come from the
    // notification server alone.
    DBusDoNotDisturb doNotDisturb(sessionBus);
    EXPECT_FALSE(doNotDisturb.isOn());

    setProperty(
        Bus::session, notifications, notificationsPath, notifications, u"Inhibited"_s, true);
    EXPECT_TRUE(doNotDisturb.isOn());
}

TEST_F(BusySourcesTest, AServiceThatHangsCountsAsNotBusy)
{
    // The late answer would be False, the value that means do not disturb in the banner test. A
    // checker that waited the two seconds and believed it could report busy, while the expected
    // result is not busy.
    startService(Bus::session, portal, portalPath, portalSettings, {},
        {{u"Read"_s, u"ss"_s, u"v"_s, u"import time\ntime.sleep(2)\nret = dbus.Boolean(False)"_s}});
    DBusDoNotDisturb doNotDisturb(sessionBus);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(doNotDisturb.isOn());
    // The time goes into the test report without being checked against a limit, so a slow machine
    // does not fail the test here.
    RecordProperty("answered_after_ms", static_cast<int>(elapsed.elapsed()));
}

TEST_F(BusySourcesTest, AnotherProgramsIdleInhibitorInLogindCountsAndOursDoNot)
{
    ASSERT_GE(buses.startScript(Bus::system, login1, {QStringLiteral(TETHERLING_MOCK_LOGIND)}), 0);
    DBusIdleInhibitors inhibitors(systemBus, sessionBus, 1);

    // The app's own sleep delay, and what other programs hold that is not about idleness.
    QDBusUnixFileDescriptor sleepDelay = inhibit(u"sleep"_s, u"Tetherling"_s, u"delay"_s);
    // A block, but on the lid switch. Together with the sleep delay it shows that neither a held
    // inhibitor nor block mode is enough: idle has to be among the things inhibited.
    QDBusUnixFileDescriptor lid = inhibit(u"handle-lid-switch"_s, u"Desktop"_s, u"block"_s);
    EXPECT_FALSE(inhibitors.heldByAnotherProgram());

    // The first field is a colon-separated list, so idle must be found as one entry of
    // "sleep:idle" and not by comparing the whole string.
    QDBusUnixFileDescriptor player = inhibit(u"sleep:idle"_s, u"Video player"_s, u"block"_s);
    EXPECT_TRUE(inhibitors.heldByAnotherProgram());

    // The mock lists every inhibitor under one pid; taken as ours, none counts.
    DBusIdleInhibitors asTheirHolder(systemBus, sessionBus, 123456);
    EXPECT_FALSE(asTheirHolder.heldByAnotherProgram());

    // Assigning an empty descriptor closes the test's copy and thereby releases the inhibitor. The
    // mock notices that in its own time, hence the wait.
    player = QDBusUnixFileDescriptor(); // the player stops
    EXPECT_TRUE(eventually([&] { return !inhibitors.heldByAnotherProgram(); }));
}

TEST_F(BusySourcesTest, GnomeSessionManagersIdleBitCounts)
{
    // InhibitedActions is a set of bits in an unsigned integer, and the uint makes it travel as
    // that D-Bus type. With 4 alone, 4 & 8 is 0 and nobody counts as busy; with 4 | 8 = 12 below,
    // 12 & 8 is 8.
    startService(Bus::session, sessionManager, sessionManagerPath, sessionManager,
        {{u"InhibitedActions"_s, QVariant::fromValue(uint {4})}}); // suspend only
    DBusIdleInhibitors inhibitors(systemBus, sessionBus, 1);
    EXPECT_FALSE(inhibitors.heldByAnotherProgram());

    setProperty(Bus::session, sessionManager, sessionManagerPath, sessionManager,
        u"InhibitedActions"_s, QVariant::fromValue(uint {4 | 8}));
    EXPECT_TRUE(inhibitors.heldByAnotherProgram());
}

TEST_F(BusySourcesTest, KdeScreenSaverAndPowerManagementInhibitionsCount)
{
    // The mock answers by masking the policies it holds with the one asked about. Asked about 4
    // while holding 1, it computes 1 & 4 = 0 and says no; holding 1 | 4 = 5, it computes 5 & 4 = 4
    // and says yes.
    startService(Bus::session, kdeAgent, kdeAgentPath, kdeAgentInterface,
        {{u"TestPolicies"_s, QVariant::fromValue(uint {1})}}, // a download keeps it awake
        {{u"HasInhibition"_s, u"u"_s, u"b"_s,
            u"ret = (self.Get('org.kde.Solid.PowerManagement.PolicyAgent', 'TestPolicies') "
            "& args[0]) != 0"_s}});
    DBusIdleInhibitors inhibitors(systemBus, sessionBus, 1);
    EXPECT_FALSE(inhibitors.heldByAnotherProgram());

    // A player's org.freedesktop.ScreenSaver inhibition holds the screen settings policy.
    setProperty(Bus::session, kdeAgent, kdeAgentPath, kdeAgentInterface, u"TestPolicies"_s,
        QVariant::fromValue(uint {1 | 4}));
    EXPECT_TRUE(inhibitors.heldByAnotherProgram());

    // Clearing the policies first makes the KDE agent answer no again, so the last check can pass
    // through the PowerManagement service alone.
    setProperty(Bus::session, kdeAgent, kdeAgentPath, kdeAgentInterface, u"TestPolicies"_s,
        QVariant::fromValue(uint {0}));
    startService(Bus::session, powerManagement, powerManagementPath, powerManagementInterface, {},
        {{u"HasInhibit"_s, u""_s, u"b"_s, u"ret = True"_s}});
    EXPECT_TRUE(inhibitors.heldByAnotherProgram());
}

} // namespace
