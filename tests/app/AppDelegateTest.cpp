// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/DelayedCall.h"
#include "app/SplashPresenter.h"
#include "app/WakeMonitor.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceSchema.h"
#include "platform/FrontmostApplication.h"
#include "platform/LoginItems.h"
#include "support/Eventually.h"
#include "support/FakeClock.h"
#include "support/FakeRandomSource.h"
#include "support/InMemoryPreferenceStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonValue>
#include <QTest>

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using WakeSource = SleepWakeManager::WakeSource;

namespace {

class FakeFrontmost final : public FrontmostApplication
{
public:
    QStringList frontmostIdentifiers() override { return identifiers; }
    bool frontmostIsFullScreen() override { return fullScreen; }
    QStringList identifiers;
    bool fullScreen = false;
};

// Keeps every task until the test runs it, so "later" is a step the test takes.
class FakeDelayedCall final : public DelayedCall
{
public:
    void callAfter(std::chrono::milliseconds delay, std::function<void()> task) override
    {
        delays.append(delay);
        tasks.append(std::move(task));
    }
    void runPending()
    {
        const QList<std::function<void()>> due = std::exchange(tasks, {});
        for (const auto& task : due)
            task();
    }

    QList<std::chrono::milliseconds> delays;
    QList<std::function<void()>> tasks;
};

class RecordingSplash final : public SplashPresenter
{
public:
    struct Splash
    {
        QString text;
        QList<DismissButton> dismissButtons;
        MessageBracket bracket;
        Tone tone;
        std::function<void(qint64)> onReply;
    };

    void showSplash(const QString& message, const QList<DismissButton>& dismissButtons,
        MessageBracket bracket, Tone tone, std::function<void(qint64 delta)> onReply) override
    {
        splashes.append({message, dismissButtons, bracket, tone, std::move(onReply)});
    }
    void showOnboarding(std::function<void()> onComplete) override
    {
        ++onboardings;
        onboardingComplete = std::move(onComplete);
    }
    void dismiss() override { ++dismissals; }

    QList<Splash> splashes;
    int onboardings = 0;
    std::function<void()> onboardingComplete;
    int dismissals = 0;
};

class FakeMonitor final : public WakeMonitor
{
public:
    void setWakeCallback(SleepWakeManager::WakeCallback callback) override
    {
        onWake = std::move(callback);
    }
    void startObserving() override
    {
        observing = true;
        callbackSetAtStart = bool(onWake);
    }
    bool isSessionLocked() const override { return locked; }
    void setLocked(bool value)
    {
        locked = value;
        Q_EMIT sessionLockChanged(value);
    }

    SleepWakeManager::WakeCallback onWake;
    bool observing = false;
    bool callbackSetAtStart = false;
    bool locked = false;
};

class FakeLoginItems final : public LoginItems
{
public:
    Status status() const override { return current; }
    Result registerItem() override
    {
        ++registrations;
        if (!failure.isEmpty())
            return {failure};
        current = Status::enabled;
        return {};
    }
    Result unregisterItem() override
    {
        current = Status::notRegistered;
        return {};
    }

    Status current = Status::notRegistered;
    QString failure;
    int registrations = 0;
};

TaggedMessage message(const QString& text, Tone tone = Tone::neutral)
{
    TaggedMessage result;
    result.text = text;
    result.platforms = {Platform::mac};
    result.tone = tone;
    result.dismissButtons = {{u"aww"_s, 1}, {u"ok"_s, 0}, {u"bye"_s, -1}};
    return result;
}

class AppDelegateTest : public testing::Test
{
protected:
    AppDelegateTest()
    {
        // One neutral message per bracket, named after it, so a test can tell which was used.
        for (MessageBracket bracket : allBrackets)
            catalogue.insert(bracket, {message(u"neutral "_s + bracketName(bracket))});
        store.setBool(Preferences::tetherlingEnabled.name, true);
        store.setInteger(Preferences::sensitivityLevel.name, 1);
        store.setInteger(Preferences::gracePeriodMinutes.name, 5);
    }

    AppDelegate::Collaborators collaborators()
    {
        return {store, history, clock, frontmost, delayedCall, splash, monitor, loginItems,
            [this](MessageBracket bracket) { return catalogue.value(bracket); }};
    }

    // A wake, then the half second after it.
    void wakeAndWait(WakeSource source, double duration)
    {
        delegate->handleWake(source, duration);
        delayedCall.runPending();
    }

    InMemoryPreferenceStore store;
    FakeClock clock {1'750'000'000.0};
    FakeRandomSource random;
    MessageHistory history {store, clock, random};
    FakeFrontmost frontmost;
    FakeDelayedCall delayedCall;
    RecordingSplash splash;
    FakeMonitor monitor;
    FakeLoginItems loginItems;
    QHash<MessageBracket, QList<TaggedMessage>> catalogue;
    std::unique_ptr<AppDelegate> delegate = std::make_unique<AppDelegate>(collaborators());
};

// --- Which wakes earn a message -------------------------------------------------------------

struct WakeCase
{
    const char* name;
    std::optional<bool> enabled; // none: the key is absent
    qint64 sensitivity;
    qint64 graceMinutes;
    WakeSource source;
    double duration;
    QStringList frontmost;
    bool reacts;
};

constexpr qint64 hugeGrace = std::numeric_limits<qint64>::max();
constexpr auto sys = WakeSource::systemSleep;
constexpr auto disp = WakeSource::displaySleep;
constexpr auto lock = WakeSource::screenLock;

const WakeCase wakeCases[] = {
    {"SwitchOff", false, 2, 1, sys, 3600, {}, false},
    {"SwitchAbsent", std::nullopt, 2, 1, sys, 3600, {}, false},
    {"SensitivityMinus1System", true, -1, 5, sys, 600, {}, true},
    {"SensitivityMinus1Display", true, -1, 5, disp, 600, {}, false},
    {"SensitivityMinus1Lock", true, -1, 5, lock, 600, {}, false},
    {"Sensitivity0System", true, 0, 5, sys, 600, {}, true},
    {"Sensitivity0Display", true, 0, 5, disp, 600, {}, false},
    {"Sensitivity0Lock", true, 0, 5, lock, 600, {}, false},
    {"Sensitivity1System", true, 1, 5, sys, 600, {}, true},
    {"Sensitivity1Display", true, 1, 5, disp, 600, {}, true},
    {"Sensitivity1Lock", true, 1, 5, lock, 600, {}, false},
    {"Sensitivity2System", true, 2, 5, sys, 600, {}, true},
    {"Sensitivity2Display", true, 2, 5, disp, 600, {}, true},
    {"Sensitivity2Lock", true, 2, 5, lock, 600, {}, true},
    {"Sensitivity5System", true, 5, 5, sys, 600, {}, true},
    {"Sensitivity5Display", true, 5, 5, disp, 600, {}, true},
    {"Sensitivity5Lock", true, 5, 5, lock, 600, {}, true},
    {"Grace5Below", true, 1, 5, sys, 299.9, {}, false},
    {"Grace5Exactly", true, 1, 5, sys, 300.0, {}, true},
    {"Grace1Below", true, 1, 1, sys, 59.9, {}, false},
    {"Grace1Exactly", true, 1, 1, sys, 60.0, {}, true},
    {"Grace0Below", true, 1, 0, sys, 59.9, {}, false},
    {"Grace0IsOneMinute", true, 1, 0, sys, 60.0, {}, true},
    {"GraceMinus3Below", true, 1, -3, sys, 59.9, {}, false},
    {"GraceMinus3IsOneMinute", true, 1, -3, sys, 60.0, {}, true},
    {"Grace2Below", true, 1, 2, sys, 119.9, {}, false},
    {"Grace2Exactly", true, 1, 2, sys, 120.0, {}, true},
    {"ClockWentBackIgnoresGrace", true, 1, 15, sys, -1.0, {}, true},
    {"SlightlyNegativeIsNoSentinel", true, 1, 15, sys, -0.5, {}, false},
    {"NoSleepRecorded", true, 2, 0, sys, 0.0, {}, false},
    {"HugeGraceStaysHuge", true, 1, hugeGrace, sys, 31'536'000.0, {}, false},
    {"HugeGraceJustAboveClamp", true, 1, hugeGrace / 60 + 1, sys, 31'536'000.0, {}, false},
    {"HugeGraceClockWentBack", true, 1, hugeGrace, sys, -1.0, {}, true},
    {"ZoomInFront", true, 1, 5, sys, 600, {u"zoom"_s, u"zoom"_s}, false},
    {"ZoomFlatpakInFront", true, 1, 5, sys, 600, {u"us.zoom.Zoom"_s}, false},
    {"ZoomOtherCaseInFront", true, 1, 5, sys, 600, {u"Zoom"_s}, false},
    {"TeamsInFront", true, 1, 5, sys, 600, {u"teams-for-linux"_s, u"teams-for-linux"_s}, false},
    {"TeamsPreviewInFront", true, 1, 5, sys, 600, {u"microsoft teams - preview"_s}, false},
    {"MeetingAppBehindABrowser", true, 1, 5, sys, 600, {u"Navigator"_s, u"firefox"_s}, true},
    {"ZoomLookalikeInFront", true, 1, 5, sys, 600, {u"zoomer"_s}, true},
};

void PrintTo(const WakeCase& wake, std::ostream* out)
{
    *out << wake.name;
}

class HandleWakeTest : public AppDelegateTest, public testing::WithParamInterface<WakeCase>
{
};

TEST_P(HandleWakeTest, ReactsOnlyWhenEveryRulePasses)
{
    const WakeCase& wake = GetParam();
    if (wake.enabled)
        store.setBool(Preferences::tetherlingEnabled.name, *wake.enabled);
    else
        store.remove(Preferences::tetherlingEnabled.name);
    store.setInteger(Preferences::sensitivityLevel.name, wake.sensitivity);
    store.setInteger(Preferences::gracePeriodMinutes.name, wake.graceMinutes);
    frontmost.identifiers = wake.frontmost;

    wakeAndWait(wake.source, wake.duration);

    ASSERT_EQ(splash.splashes.size(), wake.reacts ? 1 : 0);
    EXPECT_EQ(history.loadHistory().size(), wake.reacts ? 1 : 0);
    EXPECT_EQ(store.value(Preferences::lastWakeTimestamp.name).has_value(), wake.reacts);
    if (wake.reacts) {
        EXPECT_EQ(splash.splashes[0].bracket, bracketForDuration(wake.duration));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HandleWakeTest, testing::ValuesIn(wakeCases),
    [](const testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

TEST_F(AppDelegateTest, SwitchOffReadsNothingElse)
{
    store.setBool(Preferences::tetherlingEnabled.name, false);
    frontmost.identifiers = {u"firefox"_s};
    store.reads.clear();
    for (WakeSource source : {sys, disp, lock})
        delegate->handleWake(source, 86'400.0);
    EXPECT_EQ(store.reads, QStringList(3, Preferences::tetherlingEnabled.name));
    EXPECT_TRUE(delayedCall.tasks.isEmpty());
}

TEST_F(AppDelegateTest, ClockWentBackSpeaksFromTimeTravel)
{
    store.setInteger(Preferences::gracePeriodMinutes.name, 15);
    wakeAndWait(sys, -1.0);
    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].bracket, MessageBracket::timeTravel);
    EXPECT_EQ(splash.splashes[0].text, u"neutral timeTravel"_s);
}

// --- What a reaction records and shows ------------------------------------------------------

TEST_F(AppDelegateTest, RecordsTheWakeBeforeThePresentation)
{
    delegate->handleWake(sys, 2000.0);

    // All of it is written at the wake, before anything is on screen.
    EXPECT_TRUE(splash.splashes.isEmpty());
    const MessageBracket bracket = bracketForDuration(2000.0);
    const QString text = u"neutral "_s + bracketName(bracket);
    EXPECT_EQ(store.doubleValue(Preferences::lastWakeTimestamp.name), clock.now());
    EXPECT_TRUE(history.seenMessages(bracket).contains(text));
    const QList<HistoryEvent> events = history.loadHistory();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].message, text);
    EXPECT_EQ(events[0].bracketName, bracketName(bracket));
    EXPECT_EQ(events[0].durationSeconds, 2000.0);

    ASSERT_EQ(delayedCall.delays, QList<std::chrono::milliseconds> {500ms});
    delayedCall.runPending();
    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].text, text);
    EXPECT_EQ(splash.splashes[0].dismissButtons.size(), 3);
    EXPECT_EQ(splash.splashes[0].dismissButtons[2].delta, -1);
}

TEST_F(AppDelegateTest, NoMessageLeavesEverythingAsItWas)
{
    const MessageBracket bracket = bracketForDuration(2000.0);
    catalogue[bracket] = {};
    history.markSeen(u"older"_s, MessageBracket::existential);

    wakeAndWait(sys, 2000.0);

    EXPECT_TRUE(splash.splashes.isEmpty());
    EXPECT_TRUE(delayedCall.delays.isEmpty());
    EXPECT_FALSE(store.value(Preferences::lastWakeTimestamp.name));
    EXPECT_TRUE(history.loadHistory().isEmpty());
    EXPECT_FALSE(store.value(MessageHistory::seenKey(bracket)));
    EXPECT_EQ(history.seenMessages(MessageBracket::existential), QSet<QString> {u"older"_s});
}

TEST_F(AppDelegateTest, OverlayGetsTheToneOfTheWarmthNotOfTheMessage)
{
    // Only a neutral message fits, so the selection falls back to it at warmth 4.
    store.setInteger(Preferences::warmthScore.name, 4);
    wakeAndWait(sys, 2000.0);
    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].tone, Tone::warm);

    // With a warm one beside it, the warm one is picked.
    const MessageBracket bracket = bracketForDuration(2000.0);
    catalogue[bracket]
        = {message(u"n"_s), message(u"w"_s, Tone::warm), message(u"c"_s, Tone::cold)};
    store.setInteger(Preferences::warmthScore.name, -4);
    wakeAndWait(sys, 2000.0);
    ASSERT_EQ(splash.splashes.size(), 2);
    EXPECT_EQ(splash.splashes[1].text, u"c"_s);
    EXPECT_EQ(splash.splashes[1].tone, Tone::cold);
}

TEST_F(AppDelegateTest, EachPendingPresentationShowsWhatItCaptured)
{
    const MessageBracket bracket = bracketForDuration(2000.0);
    catalogue[bracket] = {message(u"first"_s), message(u"second"_s)};
    random.draws = {0, 0};
    delegate->handleWake(sys, 2000.0);
    catalogue[bracket] = {message(u"replaced catalogue"_s)};
    clock.advance(3);
    delegate->handleWake(sys, 2003.0);
    delayedCall.runPending();

    ASSERT_EQ(splash.splashes.size(), 2);
    EXPECT_EQ(splash.splashes[0].text, u"first"_s);
    EXPECT_EQ(splash.splashes[1].text, u"replaced catalogue"_s);
    EXPECT_EQ(history.loadHistory().size(), 2);
}

struct ReplyCase
{
    qint64 warmth;
    qint64 delta;
    qint64 expected;
};

TEST_F(AppDelegateTest, ReplyMovesTheWarmthWithinItsBounds)
{
    for (const ReplyCase reply : {ReplyCase {10, 1, 10}, {0, -1, -1}, {-10, -1, -10}, {3, 1, 4}}) {
        store.setInteger(Preferences::warmthScore.name, reply.warmth);
        splash.splashes.clear();
        wakeAndWait(sys, 2000.0);
        ASSERT_EQ(splash.splashes.size(), 1);
        // Shown and not answered (the overlay's timeout): the warmth stays.
        EXPECT_EQ(history.currentWarmth(), reply.warmth);
        splash.splashes[0].onReply(reply.delta);
        EXPECT_EQ(history.currentWarmth(), reply.expected) << reply.warmth << " + " << reply.delta;
    }
}

// --- The presentation and the lock screen ----------------------------------------------------

TEST_F(AppDelegateTest, PresentationWaitsForTheUnlock)
{
    monitor.locked = true;
    wakeAndWait(sys, 2000.0);

    EXPECT_TRUE(splash.splashes.isEmpty());
    // The wake is recorded as usual; only the showing waits.
    EXPECT_EQ(history.loadHistory().size(), 1);
    EXPECT_EQ(store.doubleValue(Preferences::lastWakeTimestamp.name), clock.now());

    monitor.setLocked(true);
    EXPECT_TRUE(splash.splashes.isEmpty());
    monitor.setLocked(false);
    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].text, history.loadHistory()[0].message);

    // Shown once: a later lock and unlock does not bring it back.
    monitor.setLocked(true);
    monitor.setLocked(false);
    EXPECT_EQ(splash.splashes.size(), 1);
}

TEST_F(AppDelegateTest, OnlyTheLatestHeldPresentationIsShown)
{
    monitor.locked = true;
    wakeAndWait(sys, 2000.0); // casuallyBothered or so
    wakeAndWait(sys, 90'000.0);
    monitor.setLocked(false);

    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].bracket, bracketForDuration(90'000.0));
    EXPECT_EQ(history.loadHistory().size(), 2);
}

TEST_F(AppDelegateTest, AShownPresentationDropsAnOlderHeldOne)
{
    monitor.locked = true;
    wakeAndWait(sys, 2000.0);
    monitor.locked = false; // unlocked without a signal reaching us
    wakeAndWait(sys, 90'000.0);
    monitor.setLocked(true);
    monitor.setLocked(false);

    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].bracket, bracketForDuration(90'000.0));
}

TEST_F(AppDelegateTest, CallbacksDoNothingOnceTheDelegateIsGone)
{
    delegate->applicationDidFinishLaunching();
    delegate->handleWake(sys, 2000.0);
    ASSERT_TRUE(monitor.onWake);
    delegate.reset();

    delayedCall.runPending();
    monitor.onWake(sys, 2000.0);
    splash.onboardingComplete();
    EXPECT_TRUE(splash.splashes.isEmpty());
    EXPECT_TRUE(delayedCall.tasks.isEmpty());
    EXPECT_FALSE(store.value(Preferences::onboardingCompleted.name));
}

TEST(MainLoopDelayedCall, RunsOnTheEventLoopNoEarlierThanTheDelay)
{
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 ranAfter = -1;
    DelayedCall::mainLoop().callAfter(30ms, [&] { ranAfter = elapsed.elapsed(); });
    EXPECT_EQ(ranAfter, -1);
    ASSERT_TRUE(eventually([&] { return ranAfter >= 0; }, 2000));
    EXPECT_GE(ranAfter, 30);
}

// --- Launch ---------------------------------------------------------------------------------

class LaunchTest : public AppDelegateTest
{
protected:
    LaunchTest()
    {
        for (const QString& key : {Preferences::tetherlingEnabled.name,
                 Preferences::sensitivityLevel.name, Preferences::gracePeriodMinutes.name})
            store.remove(key);
    }
};

TEST_F(LaunchTest, FreshInstallation)
{
    delegate->applicationDidFinishLaunching();

    EXPECT_EQ(store.value(Preferences::gracePeriodMinutes.name), QJsonValue(5));
    EXPECT_EQ(store.value(Preferences::tetherlingEnabled.name), QJsonValue(true));
    EXPECT_EQ(store.value(Preferences::sensitivityLevel.name), QJsonValue(1));
    EXPECT_EQ(splash.onboardings, 1);
    EXPECT_TRUE(monitor.observing);
    EXPECT_TRUE(monitor.callbackSetAtStart);

    // The monitor's callback is the wake reaction.
    monitor.onWake(disp, 600.0);
    delayedCall.runPending();
    EXPECT_EQ(splash.splashes.size(), 1);
}

TEST_F(LaunchTest, StoredValuesSurvive)
{
    store.setBool(Preferences::tetherlingEnabled.name, false);
    store.setInteger(Preferences::gracePeriodMinutes.name, 0);
    delegate->applicationDidFinishLaunching();
    delegate->applicationDidFinishLaunching();

    EXPECT_EQ(store.value(Preferences::tetherlingEnabled.name), QJsonValue(false));
    EXPECT_EQ(store.value(Preferences::gracePeriodMinutes.name), QJsonValue(0));
    EXPECT_EQ(store.value(Preferences::sensitivityLevel.name), QJsonValue(1));
    monitor.onWake(sys, 86'400.0);
    delayedCall.runPending();
    EXPECT_TRUE(splash.splashes.isEmpty());
}

TEST_F(LaunchTest, CompletedOnboardingShowsNoPanel)
{
    store.setBool(Preferences::onboardingCompleted.name, true);
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(splash.onboardings, 0);
    EXPECT_TRUE(monitor.observing);
}

struct OnboardingCase
{
    const char* name;
    LoginItems::Status before;
    QString failure;
    int registrations;
    LoginItems::Status after;
};

void PrintTo(const OnboardingCase& onboarding, std::ostream* out)
{
    *out << onboarding.name;
}

class FinishOnboardingTest : public LaunchTest, public testing::WithParamInterface<OnboardingCase>
{
};

TEST_P(FinishOnboardingTest, RecordsDismissesAndTurnsLaunchAtLoginOn)
{
    const OnboardingCase& onboarding = GetParam();
    loginItems.current = onboarding.before;
    loginItems.failure = onboarding.failure;
    delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(splash.onboardingComplete);
    EXPECT_EQ(splash.dismissals, 0);

    splash.onboardingComplete();

    EXPECT_EQ(store.value(Preferences::onboardingCompleted.name), QJsonValue(true));
    EXPECT_EQ(splash.dismissals, 1);
    EXPECT_EQ(loginItems.registrations, onboarding.registrations);
    EXPECT_EQ(loginItems.current, onboarding.after);
}

INSTANTIATE_TEST_SUITE_P(LoginItem, FinishOnboardingTest,
    testing::Values(OnboardingCase {"Off", LoginItems::Status::notRegistered, {}, 1,
                        LoginItems::Status::enabled},
        OnboardingCase {
            "AlreadyOn", LoginItems::Status::enabled, {}, 0, LoginItems::Status::enabled},
        OnboardingCase {"AwaitingApproval", LoginItems::Status::requiresApproval, {}, 1,
            LoginItems::Status::enabled},
        OnboardingCase {"Refused", LoginItems::Status::notRegistered, u"read-only folder"_s, 1,
            LoginItems::Status::notRegistered}),
    [](const testing::TestParamInfo<OnboardingCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
