// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WakeReaction.h"

#include "app/AppTestBed.h"

#include <QJsonValue>

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using WakeSource = SleepWakeManager::WakeSource;

namespace {

class WakeReactionTest : public AppTestBed
{
protected:
    // The monitor (re)starts on a session in this state, as it learns it without a signal.
    void startMonitor(bool locked)
    {
        // The monitor is stopped first so that starting it is a real start even when it was
        // already observing. The lock state must be in place before startObserving, since no
        // signal follows to correct it.
        monitor.stopObserving();
        events.locked = locked;
        monitor.startObserving();
    }
    // These two just send the signal and leave events.locked as it is. Use startMonitor for a
    // state the monitor has to find out by itself.
    void lockSession() { Q_EMIT events.screenLocked(); }
    void unlockSession() { Q_EMIT events.screenUnlocked(); }
};

// --- Which wakes earn a message -------------------------------------------------------------

struct WakeCase
{
    const char* name;
    std::optional<bool> enabled; // none: the key is absent
    qint64 sensitivity;
    qint64 graceMinutes;
    WakeSource source;
    // In seconds. Exactly -1 means that the clock went back, and 0 that no sleep was recorded.
    double duration;
    // The identifiers of the window in front; an empty list means that none is known.
    QStringList frontmost;
    bool reacts;
};

// Multiplied by 60 to get seconds, this no longer fits into 64 bits. A wrapped product could come
// out negative and let every wake through.
constexpr qint64 hugeGrace = std::numeric_limits<qint64>::max();
constexpr auto sys = WakeSource::systemSleep;
constexpr auto disp = WakeSource::displaySleep;
constexpr auto lock = WakeSource::screenLock;

// Levels below 0 act like 0 (system sleep only) and levels above 2 like 2 (display sleep and
// screen lock as well). The grace period is at least one minute and its limit is inclusive: 5
// minutes refuse 299.9 s and accept 300. Exactly -1 skips the grace period, but -0.5 does not.
// hugeGrace / 60 + 1 is the smallest grace whose seconds overflow, so even a year of sleep,
// 31,536,000 s, must stay below it. Meeting apps match by whole identifier in any case: "Zoom" is
// quiet, "zoomer" is not.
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

class HandleWakeTest : public WakeReactionTest, public testing::WithParamInterface<WakeCase>
{
};

TEST_P(HandleWakeTest, ReactsOnlyWhenEveryRulePasses)
{
    const WakeCase& wake = GetParam();
    // An absent key is a case of its own and not the same as a stored false, though both must keep
    // the app silent.
    if (wake.enabled)
        store.setBool(Preferences::tetherlingEnabled.name, *wake.enabled);
    else
        store.remove(Preferences::tetherlingEnabled.name);
    store.setInteger(Preferences::sensitivityLevel.name, wake.sensitivity);
    store.setInteger(Preferences::gracePeriodMinutes.name, wake.graceMinutes);
    frontmost.identifiers = wake.frontmost;

    wakeAndWait(wake.source, wake.duration);

    // This has to be an ASSERT, as the list is indexed below and may be empty when it fails.
    ASSERT_EQ(splash.splashes.size(), wake.reacts ? 1 : 0);
    EXPECT_EQ(history.loadHistory().size(), wake.reacts ? 1 : 0);
    // A refused wake must leave no timestamp behind, not even an old or zero one.
    EXPECT_EQ(store.value(Preferences::lastWakeTimestamp.name).has_value(), wake.reacts);
    if (wake.reacts) {
        // The rows that react last from 60 to 600 s, which is one bracket, or carry the -1 of a
        // clock that went back. A new row with a longer sleep, such as 2000 s, would need its own
        // expectation here.
        EXPECT_EQ(splash.splashes[0].bracket,
            wake.duration < 0 ? MessageBracket::timeTravel : MessageBracket::mildlyClingy);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HandleWakeTest, testing::ValuesIn(wakeCases),
    [](const testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

// --- Quiet while the user is busy -----------------------------------------------------------

using Reason = WakeReaction::QuietReason;

// How a "Stay quiet when" switch is stored.
enum class Switch { absent, on, off, garbage };

struct QuietCase
{
    // A string of its own, because quietCases() puts the names together at run time.
    std::string name;
    Reason source; // the one source that is asked to be busy
    bool busy; // false also stands for a source that cannot be asked: it answers "not busy"
    Switch stored;
    bool staysQuiet;
};

void PrintTo(const QuietCase& quiet, std::ostream* out)
{
    *out << quiet.name;
}

// Builds all 4 * 4 * 2 = 32 combinations of source, stored switch and busy state, so a new source
// or switch state is covered by adding it to one of the two lists.
std::vector<QuietCase> quietCases()
{
    const std::pair<Reason, const char*> sources[]
        = {{Reason::meetingApp, "Meeting"}, {Reason::fullScreen, "FullScreen"},
            {Reason::doNotDisturb, "DoNotDisturb"}, {Reason::screenKeptAwake, "ScreenKeptAwake"}};
    const std::pair<Switch, const char*> switches[] = {{Switch::absent, "SwitchAbsent"},
        {Switch::on, "SwitchOn"}, {Switch::off, "SwitchOff"}, {Switch::garbage, "SwitchGarbage"}};
    std::vector<QuietCase> cases;
    for (const auto& [source, sourceName] : sources) {
        for (const auto& [stored, switchName] : switches) {
            for (const bool busy : {true, false}) {
                // For a busy meeting app with no stored switch this gives
                // "MeetingBusySwitchAbsent", which expects quiet. Only a stored off lets a busy
                // source through; absent and garbage both count as on.
                cases.push_back({std::string(sourceName) + (busy ? "Busy" : "NotBusy") + switchName,
                    source, busy, stored, busy && stored != Switch::off});
            }
        }
    }
    return cases;
}

// Maps each reason to the switch that governs it, so the test can store a value under the right
// key.
const PreferenceKey& switchKey(Reason reason)
{
    switch (reason) {
    case Reason::meetingApp:
        return Preferences::quietWhenMeeting;
    case Reason::fullScreen:
        return Preferences::quietWhenFullScreen;
    case Reason::doNotDisturb:
        return Preferences::quietWhenDoNotDisturb;
    // The last reason leaves the switch and uses the return below. That way every path returns a
    // value without a default label, and a compiler can still warn about a reason that is not
    // listed.
    case Reason::screenKeptAwake:
        break;
    }
    return Preferences::quietWhenScreenKeptAwake;
}

class QuietWakeTest : public WakeReactionTest, public testing::WithParamInterface<QuietCase>
{
protected:
    // Sets up exactly one source as busy, so that the reason reported can be traced to it.
    void makeBusy(Reason reason)
    {
        switch (reason) {
        case Reason::meetingApp:
            frontmost.identifiers = {u"zoom"_s, u"zoom"_s};
            break;
        case Reason::fullScreen:
            frontmost.fullScreen = true;
            break;
        case Reason::doNotDisturb:
            doNotDisturb.on = true;
            break;
        case Reason::screenKeptAwake:
            idleInhibitors.held = true;
            break;
        }
    }
};

TEST_P(QuietWakeTest, ABusyUserGetsNoMessageAndNothingIsRecorded)
{
    const QuietCase& quiet = GetParam();
    const QString key = switchKey(quiet.source).name;
    // An absent switch writes nothing, so the reaction has to fall back to its default.
    switch (quiet.stored) {
    case Switch::absent:
        break;
    case Switch::on:
    case Switch::off:
        store.setBool(key, quiet.stored == Switch::on);
        break;
    case Switch::garbage: // a hand-edited value reads as the default: on
        store.setValue(key, u"sometimes"_s);
        break;
    }
    if (quiet.busy)
        makeBusy(quiet.source);
    // The lambdas below refer to these locals, so nothing may emit the signals once the test body
    // has ended. They are connected before the wake, as a signal sent earlier would be lost.
    QList<std::pair<double, Reason>> quietWakes;
    QObject::connect(reaction.get(), &WakeReaction::stayedQuiet, [&](double at, Reason reason) {
        quietWakes.append({at, reason});
    });
    int recorded = 0;
    QObject::connect(reaction.get(), &WakeReaction::messageRecorded, [&] { ++recorded; });

    wakeAndWait(WakeSource::systemSleep, 600);

    // Quiet means no trace at all: no splash, no history, no timestamp and no messageRecorded.
    // Recording a message that nobody saw would falsify all of these.
    EXPECT_EQ(splash.splashes.size(), quiet.staysQuiet ? 0 : 1);
    EXPECT_EQ(history.loadHistory().size(), quiet.staysQuiet ? 0 : 1);
    EXPECT_EQ(store.value(Preferences::lastWakeTimestamp.name).has_value(), !quiet.staysQuiet);
    EXPECT_EQ(recorded, quiet.staysQuiet ? 0 : 1);
    // stayedQuiet is sent once, with the time of the wake and the reason. A wake that does speak
    // must not send it.
    if (quiet.staysQuiet)
        EXPECT_EQ(quietWakes, (QList<std::pair<double, Reason>> {{clock.now(), quiet.source}}));
    else
        EXPECT_TRUE(quietWakes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, QuietWakeTest, testing::ValuesIn(quietCases()),
    [](const testing::TestParamInfo<QuietCase>& info) { return info.param.name; });

TEST_F(WakeReactionTest, TheFirstBusyReasonIsTheOneToldAndLaterSourcesAreNotAsked)
{
    // Three sources are busy at once. The answer must come from the first in order, and the
    // counters show that the search stops there.
    frontmost.fullScreen = true;
    doNotDisturb.on = true;
    idleInhibitors.held = true;
    EXPECT_EQ(reaction->quietReason(), Reason::fullScreen);
    EXPECT_EQ(doNotDisturb.asked, 0);
    EXPECT_EQ(idleInhibitors.asked, 0);

    // With its switch off, full screen no longer counts even though it is still true. The next
    // source is asked, and the one after that is still left alone.
    store.setBool(Preferences::quietWhenFullScreen.name, false);
    EXPECT_EQ(reaction->quietReason(), Reason::doNotDisturb);
    EXPECT_EQ(idleInhibitors.asked, 0);

    // Every switch off: no source is asked at all, so a wake costs no D-Bus call.
    for (const PreferenceKey* key : {&Preferences::quietWhenMeeting,
             &Preferences::quietWhenDoNotDisturb, &Preferences::quietWhenScreenKeptAwake})
        store.setBool(key->name, false);
    // The checks above have already asked some sources, so the counters start again from 0. The
    // full-screen switch is still off from before, which makes all four off.
    frontmost.asked = doNotDisturb.asked = idleInhibitors.asked = 0;
    EXPECT_EQ(reaction->quietReason(), std::nullopt);
    EXPECT_EQ(frontmost.asked + doNotDisturb.asked + idleInhibitors.asked, 0);
}

TEST_F(WakeReactionTest, QuietReasonsReadAsThePanelSaysThem)
{
    // The texts are compared word for word. They are fragments with a small first letter and no
    // full stop, ready to be placed inside a sentence.
    EXPECT_EQ(WakeReaction::quietReasonText(Reason::doNotDisturb), u"do not disturb was on");
    EXPECT_EQ(WakeReaction::quietReasonText(Reason::meetingApp), u"a meeting app was in front");
    EXPECT_EQ(WakeReaction::quietReasonText(Reason::fullScreen), u"a window was full screen");
    EXPECT_EQ(WakeReaction::quietReasonText(Reason::screenKeptAwake),
        u"another app kept the screen awake");
}

// --- Paused ---------------------------------------------------------------------------------

struct PauseCase
{
    const char* name;
    QJsonValue stored; // numbers are seconds from now; undefined: absent
    bool reacts;
};

class PausedWakeTest : public WakeReactionTest, public testing::WithParamInterface<PauseCase>
{
};

TEST_P(PausedWakeTest, APauseStillAheadIsTheSwitchOff)
{
    // A number in the table is relative, because the time of the test clock is known only here:
    // 3600 is stored as now + 3600, and -1 as a second ago. An undefined value stores nothing.
    const QJsonValue& stored = GetParam().stored;
    if (stored.isDouble())
        store.setDouble(Preferences::pausedUntil.name, clock.now() + stored.toDouble());
    else if (!stored.isUndefined())
        store.setValue(Preferences::pausedUntil.name, stored);
    // Recording starts after the setup and stops before the checks, so the list holds just the
    // reads made during the wake.
    store.recordReads = true;

    wakeAndWait(WakeSource::systemSleep, 600);
    store.recordReads = false;

    EXPECT_EQ(splash.splashes.size(), GetParam().reacts ? 1 : 0);
    EXPECT_EQ(history.loadHistory().size(), GetParam().reacts ? 1 : 0);
    // During a pause the reaction must give up early, like with the switch off: it reads two keys
    // at most and asks no source. value(0) gives an empty string if nothing was read, so the check
    // fails without a crash.
    if (!GetParam().reacts) {
        // The switch and the pause, and nothing after them.
        EXPECT_EQ(store.reads.value(0), Preferences::tetherlingEnabled.name);
        for (const QString& key : std::as_const(store.reads))
            EXPECT_TRUE(
                key == Preferences::tetherlingEnabled.name || key == Preferences::pausedUntil.name)
                << key.toStdString();
        EXPECT_EQ(frontmost.asked + doNotDisturb.asked + idleInhibitors.asked, 0);
    }
}

// A stored value that is no number counts as no pause. Otherwise a damaged setting could keep the
// app silent for good.
INSTANTIATE_TEST_SUITE_P(Values, PausedWakeTest,
    testing::Values(PauseCase {"Absent", QJsonValue(QJsonValue::Undefined), true},
        PauseCase {"AnHourAhead", 3600.0, false}, PauseCase {"ASecondAgo", -1.0, true},
        PauseCase {"Garbage", u"until I say so"_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WakeReactionTest, APauseOutlivesARestartAndEndsByItself)
{
    // The schedule is a temporary that is gone after this line, so the pause can survive only in
    // the store.
    PauseSchedule(store, clock).pauseFor(60);
    // The new reaction is constructed before the old one is destroyed, so for a moment both exist.
    reaction = std::make_unique<WakeReaction>(reactionCollaborators()); // a restart
    wakeAndWait(WakeSource::systemSleep, 600);
    EXPECT_TRUE(splash.splashes.isEmpty());

    // The pause was 60 minutes, which is these 3600 s. Nothing removes the stored value here; it
    // simply no longer lies ahead.
    clock.advance(3600);
    wakeAndWait(WakeSource::systemSleep, 600);
    EXPECT_EQ(splash.splashes.size(), 1);
}

TEST_F(WakeReactionTest, SwitchOffReadsNothingElse)
{
    store.setBool(Preferences::tetherlingEnabled.name, false);
    frontmost.identifiers = {u"firefox"_s};
    store.recordReads = true;
    for (WakeSource source : {sys, disp, lock})
        reaction->handleWake(source, 86'400.0);
    // Three wakes give exactly three reads of the same key. One more read of any setting would
    // make the lists differ.
    EXPECT_EQ(store.reads, QStringList(3, Preferences::tetherlingEnabled.name));
    EXPECT_TRUE(delayedCall.calls.isEmpty());
}

TEST_F(WakeReactionTest, ClockWentBackSpeaksFromTimeTravel)
{
    // 15 minutes are 900 s, which a plain comparison with -1 would never reach. The message
    // therefore shows that the grace period was skipped.
    store.setInteger(Preferences::gracePeriodMinutes.name, 15);
    wakeAndWait(sys, -1.0);
    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].bracket, MessageBracket::timeTravel);
    EXPECT_EQ(splash.splashes[0].text, u"neutral timeTravel"_s);
}

// --- What a reaction records and shows ------------------------------------------------------

TEST_F(WakeReactionTest, RecordsTheWakeBeforeThePresentation)
{
    // Calls the reaction directly and leaves the delayed call pending, so the state between the
    // wake and the splash can be checked.
    reaction->handleWake(sys, 2000.0);

    // All of it is written at the wake, before anything is on screen; the window is built
    // during the delay.
    EXPECT_TRUE(splash.splashes.isEmpty());
    const MessageBracket bracket = MessageBracket::casuallyBothered; // 2000 s
    const QString text = u"neutral "_s + bracketName(bracket);
    // The text is chosen once, at the wake. The prepared window, the seen list, the history and
    // finally the splash must all carry the same one.
    EXPECT_EQ(splash.prepared, QStringList {text});
    EXPECT_EQ(store.doubleValue(Preferences::lastWakeTimestamp.name), clock.now());
    EXPECT_TRUE(history.seenMessages(bracket).contains(text));
    const QList<HistoryEvent> events = history.loadHistory();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].message, text);
    EXPECT_EQ(events[0].bracketName, bracketName(bracket));
    EXPECT_EQ(events[0].durationSeconds, 2000.0);

    // There must be exactly one pending call before it is run, and its delay is 500 ms.
    ASSERT_EQ(delayedCall.delays(), QList<std::chrono::milliseconds> {500ms});
    delayedCall.runPending();
    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].text, text);
    EXPECT_EQ(splash.splashes[0].dismissButtons.size(), 3);
    // The third button is the unfriendly one: replying with it lowers the warmth by 1.
    EXPECT_EQ(splash.splashes[0].dismissButtons[2].delta, -1);
}

TEST_F(WakeReactionTest, NoMessageLeavesEverythingAsItWas)
{
    const MessageBracket bracket = MessageBracket::casuallyBothered; // 2000 s
    // With no message in this bracket there is nothing to pick, although the wake itself passes
    // every rule.
    catalogue[bracket] = {};
    // An entry in another bracket shows whether a failed selection wrongly clears or rewrites what
    // was already seen.
    history.markSeen(u"older"_s, MessageBracket::existential);

    wakeAndWait(sys, 2000.0);

    EXPECT_TRUE(splash.splashes.isEmpty());
    EXPECT_TRUE(delayedCall.calls.isEmpty());
    EXPECT_FALSE(store.value(Preferences::lastWakeTimestamp.name));
    EXPECT_TRUE(history.loadHistory().isEmpty());
    // Even an empty list would count as a change, so the key itself must be absent.
    EXPECT_FALSE(store.value(MessageHistory::seenKey(bracket)));
    EXPECT_EQ(history.seenMessages(MessageBracket::existential), QSet<QString> {u"older"_s});
}

TEST_F(WakeReactionTest, OverlayGetsTheToneOfTheWarmthNotOfTheMessage)
{
    // Only a neutral message fits, so the selection falls back to it at warmth 4.
    store.setInteger(Preferences::warmthScore.name, 4);
    wakeAndWait(sys, 2000.0);
    ASSERT_EQ(splash.splashes.size(), 1);
    // The message is neutral, but the warmth of 4 makes the overlay warm.
    EXPECT_EQ(splash.splashes[0].tone, Tone::warm);

    // With a warm one beside it, the warm one is picked.
    const MessageBracket bracket = MessageBracket::casuallyBothered; // 2000 s
    // One message for each tone, so the text alone tells which was picked.
    catalogue[bracket]
        = {testMessage(u"n"_s), testMessage(u"w"_s, Tone::warm), testMessage(u"c"_s, Tone::cold)};
    // At -4 the choice falls on the cold message "c", and this time the overlay's tone agrees with
    // it.
    store.setInteger(Preferences::warmthScore.name, -4);
    wakeAndWait(sys, 2000.0);
    ASSERT_EQ(splash.splashes.size(), 2);
    EXPECT_EQ(splash.splashes[1].text, u"c"_s);
    EXPECT_EQ(splash.splashes[1].tone, Tone::cold);
}

TEST_F(WakeReactionTest, EachPendingPresentationShowsWhatItCaptured)
{
    const MessageBracket bracket = MessageBracket::casuallyBothered; // 2000 s
    catalogue[bracket] = {testMessage(u"first"_s), testMessage(u"second"_s)};
    // Fixed draws make the selection predictable: 0 picks "first" for the first wake, and the
    // second wake has a single message to choose from.
    random.draws = {0, 0};
    reaction->handleWake(sys, 2000.0);
    // Replaced while the first presentation is still pending. If that one looked up its message
    // only when shown, it would show this text as well.
    catalogue[bracket] = {testMessage(u"replaced catalogue"_s)};
    clock.advance(3);
    reaction->handleWake(sys, 2003.0);
    // Runs both presentations, in the order of their wakes. A newer one does not cancel an older
    // one while the session is unlocked.
    delayedCall.runPending();

    ASSERT_EQ(splash.splashes.size(), 2);
    EXPECT_EQ(splash.splashes[0].text, u"first"_s);
    EXPECT_EQ(splash.splashes[1].text, u"replaced catalogue"_s);
    EXPECT_EQ(history.loadHistory().size(), 2);
}

// A warmth before the reply, the change that the reply asks for, and the warmth expected after it.
struct ReplyCase
{
    qint64 warmth;
    qint64 delta;
    qint64 expected;
};

TEST_F(WakeReactionTest, ReplyMovesTheWarmthWithinItsBounds)
{
    // The warmth stays between -10 and 10: at 10 a reply of +1 leaves 10, and at -10 a reply of -1
    // leaves -10. Inside the range the change is simply added, so 3 + 1 gives 4.
    for (const ReplyCase reply : {ReplyCase {10, 1, 10}, {0, -1, -1}, {-10, -1, -10}, {3, 1, 4}}) {
        store.setInteger(Preferences::warmthScore.name, reply.warmth);
        // Without this, index 0 would still be the splash of the first round, with its old
        // callback.
        splash.splashes.clear();
        wakeAndWait(sys, 2000.0);
        ASSERT_EQ(splash.splashes.size(), 1);
        // Shown and not answered (the overlay's timeout): the warmth stays.
        EXPECT_EQ(history.currentWarmth(), reply.warmth);
        // Stands for a press on one of the buttons, which hands its delta to this callback.
        splash.splashes[0].onReply(reply.delta);
        EXPECT_EQ(history.currentWarmth(), reply.expected) << reply.warmth << " + " << reply.delta;
    }
}

// --- The presentation and the lock screen ----------------------------------------------------

TEST_F(WakeReactionTest, PresentationWaitsForTheUnlock)
{
    // The monitor finds the session locked at its start, so the lock is known although no signal
    // announced it.
    startMonitor(true);
    wakeAndWait(sys, 2000.0);

    EXPECT_TRUE(splash.splashes.isEmpty());
    EXPECT_TRUE(splash.prepared.isEmpty()) << "a window built for behind the lock screen";
    // The wake is recorded as usual; only the showing waits.
    EXPECT_EQ(history.loadHistory().size(), 1);
    EXPECT_EQ(store.doubleValue(Preferences::lastWakeTimestamp.name), clock.now());

    // Another lock signal while already locked must not release the message; only the unlock does.
    lockSession();
    EXPECT_TRUE(splash.splashes.isEmpty());
    unlockSession();
    ASSERT_EQ(splash.splashes.size(), 1);
    // The held message is the one recorded at the wake, not a new choice made at the unlock.
    EXPECT_EQ(splash.splashes[0].text, history.loadHistory()[0].message);

    // Shown once: a later lock and unlock does not bring it back.
    lockSession();
    unlockSession();
    EXPECT_EQ(splash.splashes.size(), 1);
}

TEST_F(WakeReactionTest, ALockDuringTheDelayDropsThePreparedWindow)
{
    startMonitor(false);
    reaction->handleWake(sys, 2000.0);
    // The session is still unlocked at the wake, so the window is built at once, during the delay.
    ASSERT_EQ(splash.prepared.size(), 1);
    // The lock arrives between the building and the showing. When the delay ends, the window has
    // to be thrown away and the message held instead.
    lockSession();
    delayedCall.runPending();

    EXPECT_TRUE(splash.splashes.isEmpty());
    EXPECT_EQ(splash.discards, 1);
    unlockSession();
    ASSERT_EQ(splash.splashes.size(), 1);
    // Only the window was dropped. The message itself survives and is shown after the unlock with
    // the text it had before.
    EXPECT_EQ(splash.splashes[0].text, splash.prepared[0]);
}

TEST_F(WakeReactionTest, OnlyTheLatestHeldPresentationIsShown)
{
    startMonitor(true);
    wakeAndWait(sys, 2000.0);
    // 90,000 s are 25 hours, which falls into another bracket than 2000 s, so the bracket tells
    // which of the two messages was shown.
    wakeAndWait(sys, 90'000.0);
    unlockSession();

    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].bracket, MessageBracket::relationshipCrisis);
    // The older message is not shown, but its wake did happen and stays in the history.
    EXPECT_EQ(history.loadHistory().size(), 2);
}

TEST_F(WakeReactionTest, AShownPresentationDropsAnOlderHeldOne)
{
    startMonitor(true);
    wakeAndWait(sys, 2000.0);
    // The restart finds the session unlocked, but as no unlock signal was sent, the first message
    // is still being held.
    startMonitor(false); // unlocked without a signal reaching us
    // This one is shown right away, which must also drop the older message.
    wakeAndWait(sys, 90'000.0);
    lockSession();
    // A message that was still held would come out now, as a second splash, hours after its wake.
    unlockSession();

    ASSERT_EQ(splash.splashes.size(), 1);
    EXPECT_EQ(splash.splashes[0].bracket, MessageBracket::relationshipCrisis);
}

TEST_F(WakeReactionTest, AcceptedWakesOfTheMonitorReachTheReaction)
{
    // The wake comes through the monitor's signals instead of a direct call, which checks that the
    // two are connected.
    monitor.startObserving();
    Q_EMIT events.screensDidSleep();
    clock.advance(600);
    Q_EMIT events.screensDidWake();
    delayedCall.runPending();

    ASSERT_EQ(splash.splashes.size(), 1);
    // The monitor measured the 600 s itself, from the clock at sleep and at wake. value(0) gives a
    // default entry if the history is empty, so a failure does not crash.
    EXPECT_EQ(history.loadHistory().value(0).durationSeconds, 600.0);
}

TEST_F(WakeReactionTest, CallbacksDoNothingOnceTheReactionIsGone)
{
    // The monitor stays alive and observing after the reaction is gone, so its later signals have
    // to find no receiver.
    monitor.startObserving();
    reaction->handleWake(sys, 2000.0);
    // Destroyed between the wake and the splash, when a presentation is pending and the monitor is
    // still connected.
    reaction.reset();

    ASSERT_EQ(delayedCall.calls.size(), 1);
    EXPECT_TRUE(delayedCall.calls[0]->cancelled) << "the pending presentation went with it";
    // Runs the queue anyway and then sends a full sleep and wake of 2000 s, so both ways back into
    // the destroyed object are tried.
    delayedCall.runPending();
    Q_EMIT events.systemWillSleep();
    clock.advance(2000);
    Q_EMIT events.systemDidWake();
    EXPECT_TRUE(splash.splashes.isEmpty());
    // No further delayed call was made, so the second wake reached nobody. The one history entry
    // is from the wake before the reset.
    EXPECT_EQ(delayedCall.calls.size(), 1);
    EXPECT_EQ(history.loadHistory().size(), 1);
}

} // namespace
