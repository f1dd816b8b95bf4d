// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MessageHistory.h"

#include "memory/Clock.h"
#include "memory/MemoryLog.h"
#include "memory/PreferenceSchema.h"
#include "memory/PreferenceStore.h"
#include "memory/RandomSource.h"

#include <algorithm>
#include <limits>

// Turns each request into a read, a change or a write of a single store key. Picking a message
// does not mark it, so a caller that shows the pick has to call markSeen() for later picks to
// avoid it. Events pass through a JSON encoding in both directions, and a failure on either side
// is logged rather than reported to the caller.
MessageHistory::MessageHistory(PreferenceStore& store, const Clock& clock, RandomSource& random)
    : m_store(store)
    , m_clock(clock)
    , m_random(random)
{
}

QString MessageHistory::seenKey(MessageBracket bracket)
{
    return Preferences::seenMessages.name + bracketName(bracket);
}

QSet<QString> MessageHistory::seenMessages(MessageBracket bracket) const
{
    // An absent list, or one holding anything but strings, counts as nothing seen.
    const QStringList seen = m_store.stringArrayValue(seenKey(bracket)).value_or(QStringList());
    return QSet<QString>(seen.cbegin(), seen.cend());
}

void MessageHistory::markSeen(const QString& text, MessageBracket bracket)
{
    QSet<QString> seen = seenMessages(bracket);
    seen.insert(text);
    // The set drops duplicates and has no defined order, so the stored list does not tell which
    // text was shown first.
    m_store.setStringArray(seenKey(bracket), QStringList(seen.cbegin(), seen.cend()));
}

std::optional<TaggedMessage> MessageHistory::pickMessage(
    const QList<TaggedMessage>& candidates, MessageBracket bracket)
{
    const QSet<QString> seen = seenMessages(bracket);
    QList<TaggedMessage> unseen;
    std::copy_if(candidates.cbegin(), candidates.cend(), std::back_inserter(unseen),
        [&seen](const TaggedMessage& message) { return !seen.contains(message.text); });
    if (!unseen.isEmpty())
        return unseen.at(m_random.index(unseen.size()));

    // Reached when no candidate is unseen. With A and B both seen, the list is cleared and either
    // may be drawn, including the one shown last.
    m_store.remove(seenKey(bracket));
    if (candidates.isEmpty())
        return std::nullopt;
    return candidates.at(m_random.index(candidates.size()));
}

void MessageHistory::recordEvent(
    const QString& text, MessageBracket bracket, double durationSeconds)
{
    QList<HistoryEvent> history = loadHistory();
    history.prepend(
        {QUuid::createUuid(), m_clock.now(), durationSeconds, text, bracketName(bracket)});
    // With 50 events stored, the prepend makes 51 and the resize drops the last, which is the
    // oldest.
    if (history.size() > maxEvents)
        history.resize(maxEvents);
    saveHistory(history);
}

QList<HistoryEvent> MessageHistory::loadHistory() const
{
    const std::optional<QByteArray> data = m_store.dataValue(Preferences::relationshipHistory.name);
    if (!data)
        return {};
    std::optional<QList<HistoryEvent>> events = decodeHistory(*data);
    if (!events) {
        qCDebug(lcHistory) << "the stored history cannot be read; it reads as empty";
        return {};
    }
    return *std::move(events);
}

void MessageHistory::saveHistory(const QList<HistoryEvent>& events)
{
    // Nothing is stored when encoding fails: the previous history stays as it was.
    const std::optional<QByteArray> json = encodeHistory(events);
    if (!json) {
        qCDebug(lcHistory) << "a history event holds no JSON number; the history is not saved";
        return;
    }
    m_store.setData(Preferences::relationshipHistory.name, *json);
}

qint64 MessageHistory::currentWarmth() const
{
    return m_store.integerValue(Preferences::warmthScore.name);
}

void MessageHistory::adjustWarmth(qint64 delta)
{
    // A hand-edited score near the 64-bit limit must not overflow before it is clamped.
    qint64 sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of delta tells
    // which limit was passed. In the ordinary case a score of 9 and a delta of 3 give 12, stored
    // as 10.
    if (__builtin_add_overflow(currentWarmth(), delta, &sum))
        sum = delta > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    m_store.setInteger(Preferences::warmthScore.name, std::clamp(sum, minWarmth, maxWarmth));
}
