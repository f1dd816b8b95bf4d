// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>
#include <optional>

class Clock;
class SessionEvents;
class TimestampStore;

// Turns the session's six sleep-related events into a stored sleep time (at every sleep,
// display sleep or lock) and one wakeAccepted signal (at every wake, display wake or unlock),
// with the kind of wake and the absence in seconds. Wakes within two seconds of the last accepted
// one are dropped, measured on the steady clock so that a clock set back cannot silence the
// monitor. Everything runs on the main thread.
class SleepWakeManager : public QObject
{
    Q_OBJECT

public:
    enum class WakeSource { systemSleep = 0, displaySleep = 1, screenLock = 2 };
    Q_ENUM(WakeSource)

    static constexpr double mergeWindowSeconds = 2.0;

    // `events` may be null (no session events at all). The store and clock must outlive it.
    SleepWakeManager(TimestampStore& timestamps, const Clock& clock,
        std::unique_ptr<SessionEvents> events, QObject* parent = nullptr);
    ~SleepWakeManager() override;

    // The process's monitor over the standard timestamp store, clock and session events (made
    // in app/main.cpp).
    static SleepWakeManager& shared();

    // Connects the six handlers to the session events and starts them; a second call does
    // nothing. stopObserving() disconnects and stops them; the destructor calls it.
    void startObserving();
    void stopObserving();

    // Whether the session is locked now, as far as the session events can tell.
    bool isSessionLocked() const;

    // Emits wakeAccepted unless a wake was accepted at most two seconds before (steady clock);
    // the first wake is always accepted. An accepted wake moves the window even when nobody
    // listens.
    void reportWake(WakeSource source);

    // The handlers, one per session event, named after the notifications they stand for.
    // The three sleeps store the sleep time; the three wakes report a wake. systemDidWake emits
    // systemWoke after the report, so the history already holds it; the lock handlers update
    // isSessionLocked() and emit sessionLockChanged, on unlock before the wake is reported.
    void systemWillSleep();
    void systemDidWake();
    void screensDidSleep();
    void screensDidWake();
    void screenLocked();
    void screenUnlocked();

Q_SIGNALS:
    // One accepted wake: its kind and the absence (TimestampStore::durationSinceSleep()).
    void wakeAccepted(SleepWakeManager::WakeSource source, double seconds);
    // Every system resume, merged or not: views that show stored state reload on it.
    void systemWoke();
    // The merged lock state changed.
    void sessionLockChanged(bool locked);

private:
    TimestampStore& m_timestamps;
    const Clock& m_clock;
    std::unique_ptr<SessionEvents> m_events;
    // Steady-clock reading of the last accepted wake; none before the first.
    std::optional<double> m_lastWakeTime;
    bool m_locked = false;
    bool m_observing = false;
};
