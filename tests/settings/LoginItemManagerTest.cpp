// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LoginItemManager.h"

#include "fakes/FakeLoginItems.h"
#include "platform/LoginItems.h"
#include "platform/linux/XdgAutostartLoginItems.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Status = LoginItems::Status;

namespace {

TEST(LoginItemManager, OnlyEnabledCountsAndEveryReadAsksAfresh)
{
    FakeLoginItems items;
    LoginItemManager manager(items);
    for (const auto& [status, on] :
        {std::pair {Status::notRegistered, false}, {Status::enabled, true}}) {
        items.current = status;
        EXPECT_EQ(manager.isLaunchAtLoginEnabled(), on) << int(status);
    }
    // Two questions, two reads: a manager that cached its first answer would stop at one.
    EXPECT_EQ(items.statusReads, 2);
}

TEST(LoginItemManager, ASuccessfulChangeIsAnnounced)
{
    // The manager does not compare the request with the current status: the second `true`
    // registers again and emits `changed` again, giving three signals for three calls.
    FakeLoginItems items;
    LoginItemManager manager(items);
    QSignalSpy changed(&manager, &LoginItemManager::changed);

    manager.setLaunchAtLogin(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(manager.isLaunchAtLoginEnabled());
    // Again while on: still on, and the announcement only makes views read it again.
    manager.setLaunchAtLogin(true);
    EXPECT_EQ(changed.count(), 2);
    manager.setLaunchAtLogin(false);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(manager.isLaunchAtLoginEnabled());
    EXPECT_EQ(items.calls, (QStringList {u"register"_s, u"register"_s, u"unregister"_s}));
}

TEST(LoginItemManager, AFailureIsDroppedAndTheStatusStillAnswers)
{
    FakeLoginItems items;
    // With `failure` set, both registering and unregistering are refused. Setting `current` by
    // hand then shows that a failed switch-off still reads as on, so the answer comes from the
    // status and not from the last request. Neither attempt emits `changed`.
    items.failure = u"refused"_s;
    LoginItemManager manager(items);
    QSignalSpy changed(&manager, &LoginItemManager::changed);

    manager.setLaunchAtLogin(true);
    EXPECT_FALSE(manager.isLaunchAtLoginEnabled());
    items.current = Status::enabled;
    manager.setLaunchAtLogin(false);
    EXPECT_TRUE(manager.isLaunchAtLoginEnabled());
    EXPECT_EQ(changed.count(), 0);
}

TEST(LoginItemManager, OverTheAutostartFolder)
{
    QTemporaryDir config;
    // The same round trip over real files. The autostart folder does not exist yet, so switching
    // on has to create it. `items` is declared before `manager`, which works through it, and so
    // outlives it.
    XdgAutostartLoginItems items(config.path() + u"/autostart"_s, u"/usr/bin/tetherling"_s);
    LoginItemManager manager(items);

    manager.setLaunchAtLogin(true);
    EXPECT_TRUE(QFile::exists(items.entryPath()));
    EXPECT_TRUE(manager.isLaunchAtLoginEnabled());
    manager.setLaunchAtLogin(false);
    EXPECT_FALSE(QFile::exists(items.entryPath()));
    EXPECT_FALSE(manager.isLaunchAtLoginEnabled());
}

} // namespace
