// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/ResumeDisplayFold.h"

#include "fakes/FakeClock.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One step of a timeline: after `after` seconds, the system sleeps ("sleep"), resumes
// ("resume"), or a display source reports off ("off") or on ("on").
struct Step
{
    // Counted from the previous step, not from the start: {300, "sleep"} followed by {3600,
    // "resume"} puts the resume 3900 seconds after the step before the sleep.
    double after;
    const char* what;
};

struct Case
{
    const char* name;
    std::vector<Step> steps;
    // The signals expected to get through, in order; empty when all display changes are held back.
    QStringList passedOn;
};

QStringList run(const std::vector<Step>& steps)
{
    FakeClock clock;
    ResumeDisplayFold fold(clock);
    QStringList passedOn;
    // The slots run inside the emitting call, and run() never enters an event loop, so only
    // signals emitted during a step are recorded.
    QObject::connect(&fold, &ResumeDisplayFold::screensDidSleep, [&] { passedOn << u"slept"_s; });
    QObject::connect(&fold, &ResumeDisplayFold::screensDidWake, [&] { passedOn << u"woke"_s; });
    for (const Step& step : steps) {
        clock.advance(step.after);
        const QByteArray what(step.what);
        if (what == "sleep")
            fold.systemWillSleep();
        else if (what == "resume")
            fold.systemDidWake();
        else
            fold.displaysReported(what == "off");
    }
    return passedOn;
}

TEST(ResumeDisplayFoldTest, KeepsBackTheDisplayChangesThatBelongToASuspend)
{
    // The cases bracket the time after a resume in which a change still belongs to the suspend. An
    // "on" after 12 seconds is held back but one after 90 is passed on; an "off" after 0.3 seconds
    // is held back but one after 30 is passed on.
    const Case cases[] = {
        {"display sleep and wake on their own", {{0, "off"}, {600, "on"}}, {u"slept"_s, u"woke"_s}},
        {"repeated readings are one change", {{0, "off"}, {1, "off"}, {600, "on"}, {1, "on"}},
            {u"slept"_s, u"woke"_s}},
        {"off before the suspend, on when the user touches a key after the resume",
            {{0, "off"}, {300, "sleep"}, {3600, "resume"}, {12, "on"}}, {u"slept"_s}},
        {"off before the suspend, on long after the resume: the user came back later",
            {{0, "off"}, {300, "sleep"}, {3600, "resume"}, {90, "on"}}, {u"slept"_s, u"woke"_s}},
        {"off and on while suspending and resuming",
            {{0, "sleep"}, {0.2, "off"}, {3600, "on"}, {0.1, "resume"}}, {}},
        {"off sent before the suspend but delivered after the resume",
            {{0, "sleep"}, {3600, "resume"}, {0.3, "off"}, {0.7, "on"}}, {}},
        {"on during the suspend, after a display sleep before it",
            {{0, "off"}, {60, "sleep"}, {3600, "on"}, {0.5, "resume"}}, {u"slept"_s}},
        {"a display sleep of its own a while after the resume",
            {{0, "sleep"}, {3600, "resume"}, {30, "off"}, {600, "on"}}, {u"slept"_s, u"woke"_s}},
    };
    for (const Case& testCase : cases) {
        // Names the timeline in any failure message. Each run builds its own clock and fold, so no
        // state carries over between cases.
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(run(testCase.steps), testCase.passedOn);
    }
}

} // namespace
