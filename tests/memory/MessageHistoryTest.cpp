// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MessageHistory.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeRandomSource.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "memory/PreferenceSchema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Test messages differ only in their text; the reach is the same for each, so it cannot sway a
// pick.
TaggedMessage message(const QString& text)
{
    TaggedMessage result;
    result.text = text;
    result.reach = Reach::desktopOnly;
    return result;
}

// The store, clock and random source are declared before the history because it is built from them
// and must be destroyed first. Tests change these three directly and the history sees the change.
class MessageHistoryTest : public testing::Test
{
protected:
    InMemoryPreferenceStore store;
    FakeClock clock {1'750'000'000.0};
    FakeRandomSource random;
    MessageHistory history {store, clock, random};
};

TEST_F(MessageHistoryTest, AFreshStoreIsEmpty)
{
    EXPECT_TRUE(history.loadHistory().isEmpty());
    EXPECT_EQ(history.currentWarmth(), 0);
    for (MessageBracket bracket : allBrackets)
        EXPECT_TRUE(history.seenMessages(bracket).isEmpty());
    // The bracket's name is part of the stored key, so renaming a bracket would lose track of its
    // seen set.
    EXPECT_EQ(
        MessageHistory::seenKey(MessageBracket::farewellTour), u"seenMessages_farewellTour"_s);
}

TEST_F(MessageHistoryTest, MarkSeenKeepsASetPerBracket)
{
    history.markSeen(u"a"_s, MessageBracket::mildlyClingy);
    history.markSeen(u"b"_s, MessageBracket::mildlyClingy);
    history.markSeen(u"a"_s, MessageBracket::mildlyClingy);
    history.markSeen(u"c"_s, MessageBracket::existential);
    EXPECT_EQ(history.seenMessages(MessageBracket::mildlyClingy), (QSet<QString> {u"a"_s, u"b"_s}));
    // Counts the stored array itself, because a QSet would hide a second "a" written by the
    // repeated mark.
    EXPECT_EQ(store.stringArrayValue(u"seenMessages_mildlyClingy"_s)->size(), 2);
    EXPECT_EQ(history.seenMessages(MessageBracket::existential), (QSet<QString> {u"c"_s}));

    // Duplicates or a wrong type written by something else.
    store.setValue(u"seenMessages_gettingNeedy"_s, QJsonArray {u"x"_s, u"x"_s});
    EXPECT_EQ(history.seenMessages(MessageBracket::gettingNeedy), (QSet<QString> {u"x"_s}));
    // One element that is no string makes the whole array unusable, so the readable "x" is not
    // kept either.
    store.setValue(u"seenMessages_gettingNeedy"_s, QJsonArray {u"x"_s, 3});
    EXPECT_TRUE(history.seenMessages(MessageBracket::gettingNeedy).isEmpty());
}

TEST_F(MessageHistoryTest, PickPrefersUnseenWhateverTheDraw)
{
    const QList<TaggedMessage> candidates = {message(u"a"_s), message(u"b"_s), message(u"c"_s)};
    history.markSeen(u"a"_s, MessageBracket::gettingNeedy);
    history.markSeen(u"c"_s, MessageBracket::gettingNeedy);
    // With only "b" unseen the count is 1, and the fake takes each draw modulo that count, so even
    // 7 lands on index 0.
    for (qsizetype draw : {0, 1, 2, 7}) {
        random.draws = {draw};
        EXPECT_EQ(history.pickMessage(candidates, MessageBracket::gettingNeedy)->text, u"b"_s);
    }
    EXPECT_EQ(random.counts.last(), 1) << "the draw is over the unseen only";
    EXPECT_EQ(history.seenMessages(MessageBracket::gettingNeedy).size(), 2)
        << "picking marks nothing";
}

TEST_F(MessageHistoryTest, PickResetsTheBracketWhenEverythingWasSeen)
{
    const QList<TaggedMessage> candidates = {message(u"a"_s), message(u"b"_s)};
    history.markSeen(u"a"_s, MessageBracket::gettingNeedy);
    history.markSeen(u"b"_s, MessageBracket::gettingNeedy);
    // This text is not among the candidates. The reset must come from every candidate having been
    // seen, not from comparing set sizes, and it drops this text too.
    history.markSeen(u"other tone"_s, MessageBracket::gettingNeedy);
    history.markSeen(u"z"_s, MessageBracket::existential);

    // After the reset the draw is over both candidates again, so draw 1 picks index 1, "b".
    random.draws = {1};
    const std::optional<TaggedMessage> picked
        = history.pickMessage(candidates, MessageBracket::gettingNeedy);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->text, u"b"_s);
    EXPECT_EQ(random.counts.last(), 2);
    // The reset removes the key rather than storing an empty array.
    EXPECT_FALSE(store.value(u"seenMessages_gettingNeedy"_s).has_value());
    EXPECT_EQ(history.seenMessages(MessageBracket::existential).size(), 1)
        << "other brackets keep theirs";

    history.markSeen(picked->text, MessageBracket::gettingNeedy);
    EXPECT_EQ(history.seenMessages(MessageBracket::gettingNeedy), (QSet<QString> {u"b"_s}));
}

TEST_F(MessageHistoryTest, PickFromNothingStillResets)
{
    history.markSeen(u"a"_s, MessageBracket::timeTravel);
    // With no candidates none is unseen, so the bracket resets as if all were seen. The random
    // source must not be asked, since a count of 0 would make the fake divide by zero.
    EXPECT_FALSE(history.pickMessage({}, MessageBracket::timeTravel).has_value());
    EXPECT_FALSE(store.value(u"seenMessages_timeTravel"_s).has_value());
    EXPECT_TRUE(random.counts.isEmpty());
}

TEST_F(MessageHistoryTest, RecordEventKeepsTheNewestFifty)
{
    // One event more than the limit: event 0 falls out, and the list runs newest first from "50"
    // to "1". The newest has duration 1800 + 50 = 1850.
    for (int i = 0; i < 51; ++i) {
        history.recordEvent(QString::number(i), MessageBracket::casuallyBothered, 1800 + i);
        clock.advance(60);
    }
    const QList<HistoryEvent> events = history.loadHistory();
    ASSERT_EQ(events.size(), 50);
    EXPECT_EQ(events.first().message, u"50"_s);
    EXPECT_EQ(events.last().message, u"1"_s);
    EXPECT_EQ(events.first().bracketName, u"casuallyBothered"_s);
    EXPECT_EQ(events.first().durationSeconds, 1850);
    // The clock moved on 60 seconds after the last event was recorded.
    EXPECT_DOUBLE_EQ(events.first().date, clock.now() - 60);
    EXPECT_NE(events.at(0).id, events.at(1).id);
}

TEST_F(MessageHistoryTest, StoredFormIsCompactWithUpperCaseIdsAndReferenceDates)
{
    // In memory the date counts from the Unix epoch, in the store from 978307200 seconds later, so
    // this one is written as 1000.5.
    const HistoryEvent event {QUuid::fromString(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s),
        978307200.0 + 1000.5, -1.0, u"Quote \" and — dash\\ \n\x01"_s, u"timeTravel"_s};
    history.saveHistory({event});
    const QByteArray bytes = *store.dataValue(Preferences::relationshipHistory.name);
    // Compared byte for byte: members sorted by name, no spaces, the dash left as UTF-8 and the
    // control character escaped.
    EXPECT_EQ(bytes,
        R"([{"bracketName":"timeTravel","date":1000.5,"durationSeconds":-1,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","message":"Quote \" and — dash\\ \n\u0001"}])");
    EXPECT_EQ(history.loadHistory(), QList<HistoryEvent> {event});
}

TEST_F(MessageHistoryTest, AnEventJsonCannotHoldLeavesTheStoredHistoryAlone)
{
    history.recordEvent(u"kept"_s, MessageBracket::mildlyClingy, 60);
    QList<HistoryEvent> events = history.loadHistory();
    // JSON has no not-a-number, so this one event makes the whole list impossible to encode, and
    // saving must then write nothing.
    events.prepend({QUuid::createUuid(), clock.now(), std::nan(""), u"bad"_s, u"mildlyClingy"_s});
    history.saveHistory(events);
    ASSERT_EQ(history.loadHistory().size(), 1);
    EXPECT_EQ(history.loadHistory().first().message, u"kept"_s);
}

TEST_F(MessageHistoryTest, RecordedEventsDecodeBackToEqualEvents)
{
    history.recordEvent(u"You came back before you left."_s, MessageBracket::timeTravel, -1.0);
    // An eighth of a second is exact in binary, so the date survives the shift to the stored form
    // and back, and the events can be compared for equality.
    clock.advance(0.125);
    history.recordEvent(u"Hi"_s, MessageBracket::gettingNeedy, 10800.75);
    const QList<HistoryEvent> first = history.loadHistory();
    history.saveHistory(first);
    EXPECT_EQ(history.loadHistory(), first);
    EXPECT_EQ(first.last().durationSeconds, -1.0);
    EXPECT_EQ(first.last().bracketName, u"timeTravel"_s);
}

TEST_F(MessageHistoryTest, UndecodableHistoryReadsEmptyAndIsReplacedByTheNextEvent)
{
    // A bare object serves as the "not an array" case; wrapped in brackets further down, it is a
    // valid history.
    const QByteArray good
        = R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","date":1,"durationSeconds":2,"message":"m","bracketName":"b","extra":true})";
    // Each case has a single defect, and each must empty the whole result; good events beside a
    // bad one are not returned. QUuid itself accepts braces, so the decoder has to refuse that
    // form.
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", "{{{"},
        {"not an array", good},
        {"missing member",
            R"([{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","date":1,"durationSeconds":2,"message":"m"}])"},
        {"wrong type",
            R"([{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","date":"1","durationSeconds":2,"message":"m","bracketName":"b"}])"},
        {"bad uuid",
            R"([{"id":"not-a-uuid","date":1,"durationSeconds":2,"message":"m","bracketName":"b"}])"},
        {"braced uuid",
            R"([{"id":"{0f8fad5b-d9cb-469f-a165-70867728950e}","date":1,"durationSeconds":2,"message":"m","bracketName":"b"}])"},
        {"one bad among good", "[" + good + R"(,{"id":"x"}])"},
    };
    for (const auto& [name, bytes] : cases) {
        store.setData(Preferences::relationshipHistory.name, bytes);
        EXPECT_TRUE(history.loadHistory().isEmpty()) << name;
    }
    store.setValue(Preferences::relationshipHistory.name, u"plain string, not data"_s);
    EXPECT_TRUE(history.loadHistory().isEmpty());

    // Unreadable data counts as an empty history, so recording starts a new list instead of
    // failing.
    history.recordEvent(u"new"_s, MessageBracket::mildlyClingy, 60);
    ASSERT_EQ(history.loadHistory().size(), 1);

    // Lower-case ids and extra members are read.
    store.setData(Preferences::relationshipHistory.name, "[" + good + "]");
    ASSERT_EQ(history.loadHistory().size(), 1);
    // The stored date 1 becomes 978307200 + 1.
    EXPECT_EQ(history.loadHistory().first().date, 978307201.0);
}

TEST_F(MessageHistoryTest, WarmthStaysWithinTen)
{
    struct Case
    {
        std::optional<qint64> stored;
        qint64 delta;
        qint64 expected;
    };
    // The limit applies to the sum: 25 - 1 = 24 gives 10, where limiting the stored value first
    // would give 9. The last two cases would overflow a plain 64-bit addition.
    const Case cases[] = {{std::nullopt, 1, 1}, {10, 1, 10}, {-10, -1, -10}, {3, 0, 3}, {0, -1, -1},
        {25, -1, 10}, {-40, 1, -10}, {std::numeric_limits<qint64>::max(), 1, 10},
        {std::numeric_limits<qint64>::min(), -1, -10}};
    for (const Case& c : cases) {
        // Clears the previous case's result, so the case without a stored value really starts from
        // an absent key.
        store.remove(Preferences::warmthScore.name);
        if (c.stored)
            store.setInteger(Preferences::warmthScore.name, *c.stored);
        history.adjustWarmth(c.delta);
        EXPECT_EQ(history.currentWarmth(), c.expected)
            << "stored " << c.stored.value_or(0) << " delta " << c.delta;
        // In the first case nothing was stored, so the key can only come from adjustWarmth writing
        // it.
        EXPECT_TRUE(store.value(Preferences::warmthScore.name).has_value());
    }
}

} // namespace
