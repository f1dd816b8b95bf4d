// SPDX-License-Identifier: GPL-3.0-or-later
#include "wake/SleepWakeManager.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeSessionEvents.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/TimestampStore.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Source = SleepWakeManager::WakeSource;

// One wakeAccepted signal as the listener received it. Equality compares the doubles exactly, so
// the clock steps that add up to an expected duration are whole or half seconds, which doubles
// hold without rounding.
struct Report
{
    Source source;
    double duration;
    bool operator==(const Report&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Report; without it a failed comparison would print raw bytes.
void PrintTo(const Report& report, std::ostream* out)
{
    *out << "{source " << static_cast<int>(report.source) << ", " << report.duration << " s}";
}

class SleepWakeManagerTest : public testing::Test
{
protected:
    SleepWakeManagerTest()
    {
        auto fake = std::make_unique<FakeSessionEvents>();
        // Taken before the move below empties the pointer. The manager then owns the fake, so
        // events is usable only while manager lives.
        events = fake.get();
        manager = std::make_unique<SleepWakeManager>(timestamps, clock, std::move(fake));
        listening = listen();
    }

    // Each call adds another connection. A test that calls it again disconnects the earlier one
    // first, or every accepted wake would be recorded twice.
    QMetaObject::Connection listen()
    {
        return QObject::connect(
            manager.get(), &SleepWakeManager::wakeAccepted, [this](Source source, double duration) {
                reports.push_back({source, duration});
            });
    }

    // Declaration order matters: timestamps is built from store and clock, and manager from
    // timestamps and clock. Destruction runs in reverse, so the manager goes before the objects it
    // was given.
    InMemoryPreferenceStore store;
    FakeClock clock;
    TimestampStore timestamps {store, clock};
    FakeSessionEvents* events = nullptr;
    std::unique_ptr<SleepWakeManager> manager;
    std::vector<Report> reports;
    QMetaObject::Connection listening;
};

TEST_F(SleepWakeManagerTest, MergesWakesWithinTwoSecondsOfTheLastAcceptedOne)
{
    struct Case
    {
        const char* name;
        std::vector<double> wakeTimes; // seconds after the first wake
        // One entry per wakeTimes entry, in the same order.
        std::vector<bool> accepted;
    };
    const Case cases[] = {
        {"0 s, 1.5 s, 2.5 s", {0.0, 1.5, 2.5}, {true, false, true}},
        {"exactly 2.0 s later is dropped", {0.0, 2.0}, {true, false}},
        {"just over 2.0 s is accepted", {0.0, 2.001}, {true, true}},
        // A dropped wake does not move the window: 3.8 s is 3.8 s after the accepted one.
        {"the window starts at the accepted wake", {0.0, 1.9, 3.8}, {true, false, true}},
        {"the same instant twice", {0.0, 0.0}, {true, false}},
    };
    // Each case gets its own clock and manager, so no merge window carries over. The store is
    // shared, which does no harm because only acceptance is compared, not durations.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FakeClock caseClock;
        TimestampStore caseTimestamps(store, caseClock);
        SleepWakeManager caseManager(caseTimestamps, caseClock, nullptr);
        std::vector<bool> accepted;
        bool reported = false;
        QObject::connect(&caseManager, &SleepWakeManager::wakeAccepted,
            [&](Source, double) { reported = true; });
        double at = 0.0;
        for (const double wakeTime : testCase.wakeTimes) {
            // wakeTimes count from the first wake while advance takes a step, so 0, 1.9, 3.8
            // become steps of 0, 1.9 and 1.9.
            caseClock.advance(wakeTime - at);
            at = wakeTime;
            // Cleared before each wake, since a dropped one emits nothing and would otherwise
            // inherit the previous result.
            reported = false;
            caseManager.reportWake(Source::displaySleep);
            accepted.push_back(reported);
        }
        EXPECT_EQ(accepted, testCase.accepted);
    }
}

TEST_F(SleepWakeManagerTest, TheFirstWakeAfterLaunchIsAcceptedWhateverItsKind)
{
    // With the steady clock at 0.0, a manager that took "no wake yet" to mean "last wake at 0"
    // would see a gap of 0 s and drop the first wake.
    for (const Source source : {Source::systemSleep, Source::displaySleep, Source::screenLock}) {
        FakeClock freshClock(1'750'000'000.0, 0.0); // a steady clock just started: boot
        TimestampStore freshTimestamps(store, freshClock);
        SleepWakeManager fresh(freshTimestamps, freshClock, nullptr);
        // Counted because the check inside the lambda would never run, and so never fail, if no
        // signal came.
        int calls = 0;
        QObject::connect(&fresh, &SleepWakeManager::wakeAccepted, [&](Source reported, double) {
            ++calls;
            EXPECT_EQ(reported, source);
        });
        fresh.reportWake(source);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SleepWakeManagerTest, ASystemWakeAndTheDisplayWakeBehindItGiveOneReport)
{
    manager->systemWillSleep();
    clock.advance(3600);
    manager->systemDidWake();
    clock.advance(0.3);
    manager->screensDidWake();

    EXPECT_EQ(reports, (std::vector<Report> {{Source::systemSleep, 3600.0}}));
}

TEST_F(SleepWakeManagerTest, ADisplayWakeAloneIsMeasuredFromTheDisplaySleep)
{
    manager->screensDidSleep();
    clock.advance(900);
    manager->screensDidWake();

    EXPECT_EQ(reports, (std::vector<Report> {{Source::displaySleep, 900.0}}));
}

// The wake comes 1300 s after the lock and 1240 s after the display sleep, but 1000 s after the
// system sleep, the latest of the three.
TEST_F(SleepWakeManagerTest, TheLastSleepBeforeTheWakeSetsTheAbsence)
{
    manager->screenLocked();
    clock.advance(60);
    manager->screensDidSleep();
    clock.advance(240);
    manager->systemWillSleep();
    clock.advance(1000);
    manager->systemDidWake();

    EXPECT_EQ(reports, (std::vector<Report> {{Source::systemSleep, 1000.0}}));
}

// A wake does not use up the stored sleep: the unlock, 5 s after the accepted wake, is again
// measured from the sleep, 500 + 5 = 505 s.
TEST_F(SleepWakeManagerTest, AnUnlockAfterTheMergeWindowIsASecondReportFromTheSameSleep)
{
    manager->systemWillSleep();
    clock.advance(500);
    manager->systemDidWake();
    clock.advance(5);
    manager->screenUnlocked();

    EXPECT_EQ(
        reports, (std::vector<Report> {{Source::systemSleep, 500.0}, {Source::screenLock, 505.0}}));
}

TEST_F(SleepWakeManagerTest, AWakeNobodyHearsStillMovesTheWindow)
{
    QObject::disconnect(listening);
    manager->systemWillSleep();
    clock.advance(100);
    manager->systemDidWake(); // accepted, told to nobody

    listen();
    // Now 101 s after the sleep but only 1 s after the unheard wake, so this one is dropped even
    // with a listener attached. At 102.5 s the gap is 2.5 s and the next is accepted.
    clock.advance(1.0);
    manager->screensDidWake();
    EXPECT_TRUE(reports.empty());

    clock.advance(1.5);
    manager->screensDidWake();
    EXPECT_EQ(reports, (std::vector<Report> {{Source::displaySleep, 102.5}}));
}

TEST_F(SleepWakeManagerTest, AClockSetBackDoesNotSilenceWakes)
{
    manager->systemWillSleep();
    clock.advance(600);
    manager->systemDidWake();

    // The user sets the clock back a day; five seconds later the screen wakes. The stored sleep
    // now lies in the future, which the wake reports as -1.0.
    clock.setWall(clock.now() - 86400);
    // The merge window must follow steady time, where 5 s have passed. By wall time the gap would
    // be 5 - 86400 s, below the two-second limit, and wakes would stay silent for about a day.
    clock.advance(5);
    manager->screensDidWake();

    EXPECT_EQ(reports,
        (std::vector<Report> {{Source::systemSleep, 600.0}, {Source::displaySleep, -1.0}}));
}

// A missing sleep gives 0.0, which keeps it distinct from the -1.0 of a sleep that lies in the
// future.
TEST_F(SleepWakeManagerTest, NoStoredSleepReportsZero)
{
    manager->screenUnlocked();
    EXPECT_EQ(reports, (std::vector<Report> {{Source::screenLock, 0.0}}));
}

TEST_F(SleepWakeManagerTest, ObservesTheSessionEventsBetweenStartAndStop)
{
    int systemWakes = 0;
    std::vector<bool> lockChanges;
    QObject::connect(manager.get(), &SleepWakeManager::systemWoke, [&] { ++systemWakes; });
    QObject::connect(manager.get(), &SleepWakeManager::sessionLockChanged,
        [&](bool locked) { lockChanges.push_back(locked); });

    Q_EMIT events->systemDidWake();
    EXPECT_TRUE(reports.empty()) << "nothing is observed before startObserving";

    manager->startObserving();
    // The second call must change nothing. Connecting twice would also double the systemWoke count
    // checked below.
    manager->startObserving();
    EXPECT_EQ(events->starts, 1);

    // Seconds from here: lock 0, system sleep 10, wakes 30 and 31, display sleep 31.5, display
    // wake 61.5, unlock 65.5. The unlock is measured from the display sleep, the latest one: 65.5
    // - 31.5 = 34.
    Q_EMIT events->screenLocked();
    EXPECT_TRUE(manager->isSessionLocked());
    clock.advance(10);
    Q_EMIT events->systemWillSleep();
    clock.advance(20);
    Q_EMIT events->systemDidWake();
    clock.advance(1);
    Q_EMIT events->systemDidWake(); // merged, but views still hear of the resume
    clock.advance(0.5);
    Q_EMIT events->screensDidSleep();
    clock.advance(30);
    Q_EMIT events->screensDidWake();
    clock.advance(4);
    Q_EMIT events->screenUnlocked();
    EXPECT_FALSE(manager->isSessionLocked());

    EXPECT_EQ(reports,
        (std::vector<Report> {{Source::systemSleep, 20.0}, {Source::displaySleep, 30.0},
            {Source::screenLock, 34.0}}));
    EXPECT_EQ(systemWakes, 2);
    EXPECT_EQ(lockChanges, (std::vector<bool> {true, false}));

    manager->stopObserving();
    EXPECT_EQ(events->stops, 1);
    clock.advance(10);
    Q_EMIT events->screensDidWake();
    EXPECT_EQ(reports.size(), 3u) << "nothing is observed after stopObserving";
}

TEST_F(SleepWakeManagerTest, StartsFromTheLockStateTheEventsKnow)
{
    std::vector<bool> lockChanges;
    QObject::connect(manager.get(), &SleepWakeManager::sessionLockChanged,
        [&](bool locked) { lockChanges.push_back(locked); });
    // Set before startObserving, which picks up the state the events already hold.
    events->locked = true;
    manager->startObserving();
    EXPECT_TRUE(manager->isSessionLocked());

    Q_EMIT events->screenLocked(); // already locked: no change to announce
    Q_EMIT events->screenUnlocked();
    // The lock found at the start is not signalled either, so a listener that needs the initial
    // state has to ask isSessionLocked.
    EXPECT_EQ(lockChanges, (std::vector<bool> {false}));
    EXPECT_FALSE(manager->isSessionLocked());
}

} // namespace
