// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/HistoryEvent.h"
#include "messages/MessageModel.h"

#include <QSet>

class Clock;
class PreferenceStore;
class RandomSource;

// The app's memory of the relationship, kept in the preference store: which texts each
// bracket has shown since its last reset, the last 50 wakes, and the warmth score (-10 to 10).
// Holds no state of its own; every operation reads and writes the store. Main thread only.
class MessageHistory
{
public:
    static constexpr qsizetype maxEvents = 50;
    static constexpr qint64 minWarmth = -10;
    static constexpr qint64 maxWarmth = 10;

    // The collaborators must outlive the history.
    MessageHistory(PreferenceStore& store, const Clock& clock, RandomSource& random);

    // The process's history over the standard store, clock and random source (made in
    // app/main.cpp).
    static MessageHistory& shared();

    // The bracket's key of the Preferences::seenMessages family.
    static QString seenKey(MessageBracket bracket);

    QSet<QString> seenMessages(MessageBracket bracket) const;
    void markSeen(const QString& text, MessageBracket bracket);

    // One of the candidates not yet seen in `bracket`, drawn uniformly. When every candidate
    // has been seen, the bracket's seen list is removed and the draw is over all candidates.
    // None only for an empty list (which still removes the seen list). Does not mark the pick.
    std::optional<TaggedMessage> pickMessage(
        const QList<TaggedMessage>& candidates, MessageBracket bracket);

    // Adds an event stamped now at the front of the history, keeping the newest 50.
    void recordEvent(const QString& text, MessageBracket bracket, double durationSeconds);
    // Newest first; empty when nothing is stored or the stored bytes cannot be decoded.
    QList<HistoryEvent> loadHistory() const;
    void saveHistory(const QList<HistoryEvent>& events);

    qint64 currentWarmth() const;
    // Adds `delta` and keeps the sum within -10 to 10.
    void adjustWarmth(qint64 delta);

private:
    PreferenceStore& m_store;
    const Clock& m_clock;
    RandomSource& m_random;
};
