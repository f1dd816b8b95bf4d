// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/PauseSchedule.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeDelayedCall.h"
#include "fakes/InMemoryPreferenceStore.h"

#include <QDateTime>
#include <QJsonValue>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks a pause schedule against a fake clock, a timer run by hand and a store in memory, so no
// test waits for real time. The fixture builds them together: a test starts a pause or writes the
// stored end, moves the clock, then looks at the state, the text or the number of change signals.
// Moments are seconds since the epoch, and one zone serves both the test data and the schedule, so
// expected hours do not depend on the machine.
const QTimeZone berlin("Europe/Berlin");

// Whole seconds fit a double exactly, so the tests can compare ends with EXPECT_EQ instead of a
// tolerance.
double berlinTime(int year, int month, int day, int hour, int minute)
{
    return static_cast<double>(
        QDateTime(QDate(year, month, day), QTime(hour, minute), berlin).toSecsSinceEpoch());
}

class PauseScheduleTest : public testing::Test
{
protected:
    // A fatal failure here keeps gtest from running the test body, which would otherwise compare
    // meaningless hours.
    void SetUp() override { ASSERT_TRUE(berlin.isValid()) << "tzdata is missing"; }

    InMemoryPreferenceStore store;
    FakeClock clock {berlinTime(2026, 12, 18, 14, 2)};
    FakeDelayedCall timer;
    // Declared last because it is built from the members above; it is then destroyed before them.
    PauseSchedule pause {store, clock, timer, berlin};
};

struct StoredValue
{
    const char* name;
    QJsonValue value; // undefined: absent
    bool paused;
};

// The fixture already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StoredPauseTest : public PauseScheduleTest, public testing::WithParamInterface<StoredValue>
{
};

TEST_P(StoredPauseTest, OnlyAnEndStillAheadIsAPause)
{
    const QJsonValue& raw = GetParam().value;
    const double relative = raw.isDouble() ? raw.toDouble() : 0.0;
    // Numbers become an end relative to the clock, other values are stored raw, and the absent row
    // writes nothing: 3600.0 ends in an hour, while 0.0 ends right now and is already over.
    if (raw.isDouble())
        store.setValue(PauseSchedule::pausedUntilKey, clock.now() + relative);
    else if (!raw.isUndefined())
        store.setValue(PauseSchedule::pausedUntilKey, raw);

    EXPECT_EQ(pause.isPaused(), GetParam().paused);
    if (GetParam().paused)
        EXPECT_EQ(pause.pausedUntil(), clock.now() + relative);
    else
        EXPECT_EQ(pause.pausedUntil(), std::nullopt);
}

// Numbers are seconds from now.
INSTANTIATE_TEST_SUITE_P(Values, StoredPauseTest,
    testing::Values(StoredValue {"absent", QJsonValue(QJsonValue::Undefined), false},
        StoredValue {"anHourAhead", 3600.0, true}, StoredValue {"aSecondAgo", -1.0, false},
        StoredValue {"rightNow", 0.0, false}, StoredValue {"aString", u"tomorrow"_s, false},
        StoredValue {"aBoolean", true, false}, StoredValue {"null", QJsonValue(), false},
        StoredValue {"anObject", QJsonObject {{u"at"_s, 5}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseScheduleTest, PausesForAnHourAcrossARestartAndEndsByItself)
{
    QSignalSpy changes(&pause, &PauseSchedule::changed);
    pause.pauseFor(60);
    EXPECT_EQ(pause.pausedUntil(), clock.now() + 3600.0);
    EXPECT_EQ(store.doubleValue(u"pausedUntil"_s), clock.now() + 3600.0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pause.untilText(), u"15:02"_s);

    // A restart reads the same pause from the store.
    clock.advance(1800);
    // This schedule shares the timer with the first one, so the check below takes the first entry
    // in the timer's list, set when the pause began.
    PauseSchedule restarted(store, clock, timer, berlin);
    EXPECT_TRUE(restarted.isPaused());

    clock.advance(1800);
    EXPECT_FALSE(restarted.isPaused()); // the end itself is no longer paused
    // The schedule's timer was set for the end: an hour from the pause.
    ASSERT_FALSE(timer.calls.isEmpty());
    EXPECT_EQ(timer.calls.first()->delay, std::chrono::milliseconds(3'600'000));
    timer.runPending();
    EXPECT_EQ(changes.count(), 2);
    pause.recheck();
    EXPECT_EQ(changes.count(), 2) << "an end is announced once";
}

TEST_F(PauseScheduleTest, OutOfRangeMinutesChangeNothing)
{
    // A running pause makes a wrongly accepted value visible: 0 or -5 would move its end.
    pause.pauseFor(30);
    const auto before = pause.pausedUntil();
    for (const qint64 minutes : {qint64 {0}, qint64 {-5}, PauseSchedule::maxMinutes + 1})
        pause.pauseFor(minutes);
    EXPECT_EQ(pause.pausedUntil(), before);
    // The limit itself is allowed, and it replaces the running 30 minutes rather than adding to
    // them.
    pause.pauseFor(PauseSchedule::maxMinutes);
    EXPECT_EQ(pause.pausedUntil(), clock.now() + PauseSchedule::maxMinutes * 60.0);
}

TEST_F(PauseScheduleTest, ResumeEndsThePauseAndForgetsIt)
{
    pause.pauseUntilTomorrow();
    QSignalSpy changes(&pause, &PauseSchedule::changed);
    pause.resume();
    EXPECT_FALSE(pause.isPaused());
    EXPECT_FALSE(store.value(u"pausedUntil"_s).has_value());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pause.untilText(), QString());
}

TEST_F(PauseScheduleTest, AnotherWriterIsHeardAndAnUnchangedEndIsNotAnnounced)
{
    QSignalSpy changes(&pause, &PauseSchedule::changed);
    store.setDouble(u"pausedUntil"_s, clock.now() + 600);
    EXPECT_EQ(changes.count(), 1);
    store.setDouble(u"warmthScore"_s, 3);
    store.setDouble(u"pausedUntil"_s, clock.now() - 600); // not paused, as before the first write
    // One end in the past replaces another, so the count stays at 2: one signal for the start, one
    // for the end.
    store.setDouble(u"pausedUntil"_s, clock.now() - 60);
    EXPECT_EQ(changes.count(), 2);
}

struct Morning
{
    const char* name;
    double from;
    double expected;
    const char* untilText;
};

class TomorrowMorningTest : public PauseScheduleTest, public testing::WithParamInterface<Morning>
{
};

TEST_P(TomorrowMorningTest, EndsAtSixOnTheNextDay)
{
    clock.setWall(GetParam().from);
    pause.pauseUntilTomorrow();
    EXPECT_EQ(pause.pausedUntil(), GetParam().expected);
    EXPECT_EQ(pause.untilText(), QString::fromUtf8(GetParam().untilText));
}

// The spring row counts real hours: 22:00 is 21:00 UTC and 06:00 summer time is 04:00 UTC, seven
// hours apart though the dial shows eight.
INSTANTIATE_TEST_SUITE_P(Days, TomorrowMorningTest,
    testing::Values(Morning {"afternoon", berlinTime(2026, 12, 18, 14, 2),
                        berlinTime(2026, 12, 19, 6, 0), "tomorrow 06:00"},
        // After midnight "tomorrow" is still the next date, not the coming morning.
        Morning {"smallHours", berlinTime(2026, 12, 18, 1, 30), berlinTime(2026, 12, 19, 6, 0),
            "tomorrow 06:00"},
        Morning {"newYearsEve", berlinTime(2026, 12, 31, 23, 59), berlinTime(2027, 1, 1, 6, 0),
            "tomorrow 06:00"},
        // The night the clocks go forward is an hour shorter; 06:00 is still local time.
        Morning {"springForward", berlinTime(2026, 3, 28, 22, 0),
            berlinTime(2026, 3, 28, 22, 0) + 7 * 3600.0, "tomorrow 06:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseScheduleTest, FarEndsReadAsDates)
{
    // 4320 minutes from Friday 18 December is Monday the 21st, near enough for a weekday name; 30
    // days ahead needs the full date.
    pause.pauseFor(3 * 24 * 60);
    EXPECT_EQ(pause.untilText(), u"Monday 14:02"_s);
    pause.pauseFor(30 * 24 * 60);
    EXPECT_EQ(pause.untilText(), u"17 January 2027 14:02"_s);
    // A hand-edited end beyond any calendar still pauses and still reads as a date.
    store.setValue(u"pausedUntil"_s, 1e300);
    EXPECT_TRUE(pause.isPaused());
    EXPECT_TRUE(pause.untilText().contains(u"December 9999"_s)) << pause.untilText().toStdString();
}

} // namespace
