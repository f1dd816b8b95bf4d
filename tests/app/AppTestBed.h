// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchSequence.h"
#include "app/SplashPresenter.h"
#include "app/WakeReaction.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDelayedCall.h"
#include "fakes/FakeLoginItems.h"
#include "fakes/FakeRandomSource.h"
#include "fakes/FakeSessionEvents.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceSchema.h"
#include "memory/TimestampStore.h"
#include "platform/DoNotDisturb.h"
#include "platform/FrontmostApplication.h"
#include "platform/IdleInhibitors.h"

#include <QHash>

#include <gtest/gtest.h>
#include <memory>

class FakeFrontmost final : public FrontmostApplication
{
public:
    QStringList frontmostIdentifiers() override
    {
        ++asked;
        return identifiers;
    }
    bool frontmostIsFullScreen() override
    {
        ++asked;
        return fullScreen;
    }
    QStringList identifiers;
    bool fullScreen = false;
    int asked = 0;
};

// A desktop whose do-not-disturb the test switches; counts the questions.
class FakeDoNotDisturb final : public DoNotDisturb
{
public:
    bool isOn() override
    {
        ++asked;
        return on;
    }
    bool on = false;
    int asked = 0;
};

class FakeIdleInhibitors final : public IdleInhibitors
{
public:
    bool heldByAnotherProgram() override
    {
        ++asked;
        return held;
    }
    bool held = false;
    int asked = 0;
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
    void prepareSplash(const QString& message, const QList<DismissButton>&, MessageBracket, Tone,
        std::function<void(qint64 delta)>) override
    {
        prepared.append(message);
    }
    void discardPreparedSplash() override { ++discards; }
    void showOnboarding(std::function<void()> onComplete) override
    {
        ++onboardings;
        onboardingComplete = std::move(onComplete);
    }
    void dismiss() override { ++dismissals; }

    QList<Splash> splashes;
    QStringList prepared;
    int discards = 0;
    int onboardings = 0;
    std::function<void()> onboardingComplete;
    int dismissals = 0;
};

inline TaggedMessage testMessage(const QString& text, Tone tone = Tone::neutral)
{
    TaggedMessage result;
    result.text = text;
    result.reach = Reach::desktopOnly;
    result.tone = tone;
    result.dismissButtons
        = {{QStringLiteral("aww"), 1}, {QStringLiteral("ok"), 0}, {QStringLiteral("bye"), -1}};
    return result;
}

// The wake reaction and the launch sequence over fakes and a real monitor, whose session
// events the test emits. The switch is on, the sensitivity 1, the grace period 5 minutes.
class AppTestBed : public testing::Test
{
protected:
    AppTestBed()
    {
        // One neutral message per bracket, named after it, so a test can tell which was used.
        for (MessageBracket bracket : allBrackets)
            catalogue.insert(bracket, {testMessage(u"neutral " + bracketName(bracket))});
        store.setBool(Preferences::tetherlingEnabled.name, true);
        store.setInteger(Preferences::sensitivityLevel.name, 1);
        store.setInteger(Preferences::gracePeriodMinutes.name, 5);
    }

    WakeReaction::Collaborators reactionCollaborators()
    {
        return {store, history, clock, frontmost, doNotDisturb, idleInhibitors, delayedCall, splash,
            monitor, [this](MessageBracket bracket) { return catalogue.value(bracket); }};
    }

    // A wake, then the half second after it.
    void wakeAndWait(WakeReaction::WakeSource source, double duration)
    {
        reaction->handleWake(source, duration);
        delayedCall.runPending();
    }

    InMemoryPreferenceStore store;
    FakeClock clock {1'750'000'000.0};
    FakeRandomSource random;
    MessageHistory history {store, clock, random};
    TimestampStore timestamps {store, clock};
    std::unique_ptr<FakeSessionEvents> ownedEvents = std::make_unique<FakeSessionEvents>();
    FakeSessionEvents& events = *ownedEvents;
    SleepWakeManager monitor {timestamps, clock, std::move(ownedEvents)};
    FakeFrontmost frontmost;
    FakeDoNotDisturb doNotDisturb;
    FakeIdleInhibitors idleInhibitors;
    FakeDelayedCall delayedCall;
    RecordingSplash splash;
    FakeLoginItems loginItems;
    QHash<MessageBracket, QList<TaggedMessage>> catalogue;
    std::unique_ptr<WakeReaction> reaction
        = std::make_unique<WakeReaction>(reactionCollaborators());
    std::unique_ptr<LaunchSequence> launch = std::make_unique<LaunchSequence>(
        LaunchSequence::Collaborators {store, splash, monitor, loginItems});
};
