// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/PortalDesktopAnimations.h"

#include "support/Eventually.h"
#include "support/PrivateSessionBuses.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using Bus = PrivateSessionBuses::Bus;

namespace {

// Checks that the animation state follows the desktop's settings portal, for GNOME's on/off key
// and KDE's duration factor. A test first starts a mock portal with stored values, then calls
// open() to create the object and a spy on its change signal, and can later have the mock announce
// a new value. The portal has to be up before open() for the first reads to find it. Answers and
// announcements arrive as D-Bus messages, so the tests wait for the state and then count the
// signals.
const QString portal = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString settings = u"org.freedesktop.portal.Settings"_s;
const QString gnome = u"org.gnome.desktop.interface"_s;
const QString kde = u"org.kde.kdeglobals.KDE"_s;

// A settings portal on a private session bus whose Read answers from `stored` (Python literals
// of (namespace, key) to a dbus value), as the real portal does: a variant in a variant.
class PortalDesktopAnimationsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buses.isUp()) << "dbus-daemon did not start"; }
    void TearDown() override { animations.reset(); }

    void startPortal(const QString& stored)
    {
        ASSERT_GE(buses.startMock(Bus::session, portal, {portal, portalPath, settings}), 0);
        // The mock runs this text as the method body, with the call's arguments in args and the
        // answer taken from ret. The entries are pasted between the braces of a Python dictionary,
        // so each must read as a (namespace, key) tuple, a colon and a value. A key that is not
        // listed raises an error reply.
        const QString code = u"stored = {"_s + stored
            + u"}\n"
              "if (args[0], args[1]) not in stored:\n"
              "    raise dbus.exceptions.DBusException('no such key', "
              "name='org.freedesktop.portal.Error.NotFound')\n"
              "ret = stored[(args[0], args[1])]"_s;
        // The mock's AddMethod takes the interface, the method name, the input and output
        // signatures and the body: two strings in, one variant out.
        const auto reply
            = buses.call(Bus::session, portal, portalPath, u"org.freedesktop.DBus.Mock"_s,
                u"AddMethod"_s, {settings, u"Read"_s, u"ss"_s, u"v"_s, code});
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    void open()
    {
        animations
            = std::make_unique<PortalDesktopAnimations>(buses.connect(Bus::session, u"app"_s));
        // Attached before control returns to the event loop, so the signal caused by the first
        // reply cannot slip past the count.
        changes = std::make_unique<QSignalSpy>(
            animations.get(), &DesktopAnimations::animationsEnabledChanged);
    }

    void settingChanged(const QString& group, const QString& key, const QVariant& value)
    {
        // The signature "ssv" wants a variant as its third argument, so the value is wrapped once;
        // the stored values that Read returns carry one level more.
        const auto reply = buses.emitSignal(Bus::session, portal, portalPath, settings,
            u"SettingChanged"_s, u"ssv"_s, {group, key, QVariant::fromValue(QDBusVariant(value))});
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    PrivateSessionBuses buses;
    std::unique_ptr<PortalDesktopAnimations> animations;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(PortalDesktopAnimationsTest, GnomeAnimationsOffAtStartAndTurnedOnLater)
{
    startPortal(
        u"('org.gnome.desktop.interface', 'enable-animations'): dbus.Boolean(False, variant_level=1)"_s);
    open();
    // The reply cannot have been handled yet, as no event loop has run since open().
    EXPECT_TRUE(animations->animationsEnabled()) << "on until the portal answers";
    ASSERT_TRUE(eventually([&] { return !animations->animationsEnabled(); }));
    EXPECT_EQ(changes->count(), 1);

    settingChanged(gnome, u"enable-animations"_s, true);
    ASSERT_TRUE(eventually([&] { return animations->animationsEnabled(); }));
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(PortalDesktopAnimationsTest, KdeDurationFactorZeroMeansOff)
{
    startPortal(
        u"('org.kde.kdeglobals.KDE', 'AnimationDurationFactor'): dbus.Double(1.0, variant_level=1)"_s);
    open();
    settingChanged(kde, u"AnimationDurationFactor"_s, 0.0);
    ASSERT_TRUE(eventually([&] { return !animations->animationsEnabled(); }));

    // Other settings change nothing.
    settingChanged(u"org.gnome.desktop.interface"_s, u"font-name"_s, u"Sans 13"_s);
    // Sent after the font change and delivered in that order, so once this value shows, the font
    // change has been handled too and the count below covers it.
    settingChanged(kde, u"AnimationDurationFactor"_s, 0.5);
    ASSERT_TRUE(eventually([&] { return animations->animationsEnabled(); }));
    // The stored factor of 1.0 agrees with the initial state and signals nothing; 0.0 turns
    // animations off and 0.5 turns them on again, which makes two.
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(PortalDesktopAnimationsTest, WithoutAPortalAnimationsStayOn)
{
    open();
    // The bus answers the two reads with errors; give those replies a moment to arrive.
    QTest::qWait(200);
    EXPECT_TRUE(animations->animationsEnabled());
    // An error reply must leave the initial state alone and not be announced as a change.
    EXPECT_EQ(changes->count(), 0);
}

} // namespace
