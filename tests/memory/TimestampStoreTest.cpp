// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/TimestampStore.h"

#include "fakes/FakeClock.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/PreferenceSchema.h"

#include <gtest/gtest.h>

namespace {

// Checks how a stored sleep time and a clock give the time away, with both faked so that no real
// time passes. One test writes the key directly and reads the duration back; the other goes
// through saveSleepTime and moves the clock. The store and clock are declared first because
// timestamps is built from them.
class TimestampStoreTest : public testing::Test
{
protected:
    InMemoryPreferenceStore store;
    FakeClock clock {1'750'000'000.5};
    TimestampStore timestamps {store, clock};
};

TEST_F(TimestampStoreTest, DurationFollowsTheStoredSleepTime)
{
    struct Case
    {
        const char* name;
        std::optional<double> stored;
        double expected;
    };
    const double now = clock.now();
    // A sleep time in the future gives -1 however far ahead it is, and a long absence is capped:
    // 400 days becomes 31536000 s, which is 365 * 86400.
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0.0},
        {"zero", 0.0, 0.0},
        {"negative", -5.0, 0.0},
        {"100 s ago", now - 100.25, 100.25},
        {"exactly now", now, 0.0},
        {"one second ahead", now + 1, -1.0},
        {"a day ahead", now + 86400, -1.0},
        {"400 days ago", now - 400 * 86400.0, 31536000.0},
    };
    for (const Case& c : cases) {
        // The rows share one store, so the previous row's value has to go first.
        store.remove(Preferences::lastSleepTimestamp.name);
        if (c.stored)
            store.setDouble(Preferences::lastSleepTimestamp.name, *c.stored);
        EXPECT_DOUBLE_EQ(timestamps.durationSinceSleep(), c.expected) << c.name;
        EXPECT_EQ(
            store.value(Preferences::lastSleepTimestamp.name).has_value(), c.stored.has_value())
            << c.name << ": reading never clears the stored time";
    }
}

TEST_F(TimestampStoreTest, TheLastSleepWins)
{
    timestamps.saveSleepTime();
    clock.advance(30);
    timestamps.saveSleepTime();
    clock.advance(12.5);
    EXPECT_DOUBLE_EQ(store.doubleValue(Preferences::lastSleepTimestamp.name), clock.now() - 12.5);
    EXPECT_DOUBLE_EQ(timestamps.durationSinceSleep(), 12.5);
}

} // namespace
