// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/Selection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how warmth becomes a tone and how candidateMessages narrows a list by tone, device and
// elapsed seconds. The entry helper builds the inputs, and texts reduces the results to strings,
// so a comparison covers both membership and order. Most cases share one constant fixture; the
// fallback cases build small lists that lack the wanted tone.
TaggedMessage entry(const char* text, Tone tone,
    std::optional<std::pair<double, double>> window = {}, Reach reach = Reach::everywhere)
{
    TaggedMessage message;
    message.text = QString::fromUtf8(text);
    message.tone = tone;
    message.reach = reach;
    // Both bounds are set together or not at all, so a message with a single bound has to be made
    // by hand.
    if (window) {
        message.minSeconds = window->first;
        message.maxSeconds = window->second;
    }
    message.dismissButtons = {{u"yes"_s, 1}, {u"ok"_s, 0}, {u"no"_s, -1}};
    return message;
}

QStringList texts(const QList<TaggedMessage>& messages)
{
    QStringList result;
    for (const TaggedMessage& message : messages)
        result.append(message.text);
    return result;
}

TEST(ToneForWarmth, SplitsTheRangeIntoSevenValuesEach)
{
    // Over -10 to 10 the cuts give seven values each: 4 to 10 warm, -3 to 3 neutral, -10 to -4
    // cold. The smallest qint64 has no positive counterpart, so a classification that negated it
    // would overflow.
    const std::pair<qint64, Tone> cases[] = {{10, Tone::warm}, {4, Tone::warm}, {3, Tone::neutral},
        {0, Tone::neutral}, {-3, Tone::neutral}, {-4, Tone::cold}, {-10, Tone::cold},
        {std::numeric_limits<qint64>::min(), Tone::cold}};
    for (const auto& [warmth, tone] : cases)
        EXPECT_EQ(toneForWarmth(warmth), tone) << "warmth " << warmth;
}

// A small bracket: every tone, a window, a desktop-only entry.
const QList<TaggedMessage> fixture = {
    entry("warm any", Tone::warm),
    entry("warm window", Tone::warm, std::pair {780.0, 1080.0}),
    entry("cold any", Tone::cold),
    entry("cold desktop", Tone::cold, {}, Reach::desktopOnly),
    entry("neutral any", Tone::neutral),
    entry("neutral window", Tone::neutral, std::pair {780.0, 1080.0}),
};

TEST(CandidateMessages, KeepsTheWantedToneInCatalogueOrder)
{
    // At 900 seconds the 780 to 1080 windows are open, so tone alone decides in these three
    // checks. Warmth 5 gives warm, -4 gives cold and 0 gives neutral.
    EXPECT_EQ(texts(candidateMessages(fixture, Device::desktop, 5, 900)),
        (QStringList {u"warm any"_s, u"warm window"_s}));
    EXPECT_EQ(texts(candidateMessages(fixture, Device::desktop, -4, 900)),
        (QStringList {u"cold any"_s, u"cold desktop"_s}));
    EXPECT_EQ(texts(candidateMessages(fixture, Device::desktop, 0, 900)),
        (QStringList {u"neutral any"_s, u"neutral window"_s}));
}

TEST(CandidateMessages, WindowBoundsAreInclusive)
{
    // Steps one second across each end of the fixture's window: 779 and 1081 are out, 780 and 1080
    // are in.
    const std::pair<double, bool> cases[]
        = {{779, false}, {780, true}, {900, true}, {1080, true}, {1081, false}};
    for (const auto& [seconds, fits] : cases) {
        EXPECT_EQ(texts(candidateMessages(fixture, Device::desktop, 5, seconds))
                      .contains(u"warm window"_s),
            fits)
            << seconds << " s";
    }
}

TEST(CandidateMessages, LeavesDesktopOnlyEntriesOffThePhone)
{
    // One cold entry survives the device filter, so the result stays cold and no fallback to
    // another tone takes place.
    EXPECT_EQ(
        texts(candidateMessages(fixture, Device::phone, -4, 900)), (QStringList {u"cold any"_s}));
}

TEST(CandidateMessages, FallsBackToNeutralThenToEverythingThatFits)
{
    // Warmth 7 asks for warm. With none present neutral wins, although the cold entry comes first
    // in the list.
    const QList<TaggedMessage> noWarm
        = {entry("cold", Tone::cold), entry("neutral", Tone::neutral)};
    EXPECT_EQ(
        texts(candidateMessages(noWarm, Device::desktop, 7, 0)), (QStringList {u"neutral"_s}));

    // With neither warm nor neutral entries, the last resort returns all that fit, still in list
    // order.
    const QList<TaggedMessage> coldOnly
        = {entry("cold a", Tone::cold), entry("cold b", Tone::cold)};
    EXPECT_EQ(texts(candidateMessages(coldOnly, Device::desktop, 7, 0)),
        (QStringList {u"cold a"_s, u"cold b"_s}));

    // The fallbacks never reopen a closed window: 50 lies below 100, so the result is empty.
    // Callers must be ready for an empty list.
    const QList<TaggedMessage> windowedOnly = {entry("late", Tone::warm, std::pair {100.0, 200.0})};
    EXPECT_TRUE(candidateMessages(windowedOnly, Device::desktop, 7, 50).isEmpty());
    EXPECT_TRUE(candidateMessages({}, Device::desktop, 0, 0).isEmpty());
}

TEST(CandidateMessages, AnEntryWithOnlyOneBoundHasNoWindow)
{
    TaggedMessage halfWindow = entry("half", Tone::warm);
    // If this lone minimum counted, 10 seconds would fall far below it and the entry would vanish.
    // It stays because maxSeconds is unset.
    halfWindow.minSeconds = 1e9;
    EXPECT_EQ(
        texts(candidateMessages({halfWindow}, Device::desktop, 5, 10)), (QStringList {u"half"_s}));
}

} // namespace
