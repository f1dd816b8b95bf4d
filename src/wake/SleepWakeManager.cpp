// SPDX-License-Identifier: GPL-3.0-or-later
#include "wake/SleepWakeManager.h"

#include "memory/Clock.h"
#include "memory/TimestampStore.h"
#include "platform/SessionEvents.h"

SleepWakeManager::SleepWakeManager(TimestampStore& timestamps, const Clock& clock,
    std::unique_ptr<SessionEvents> events, QObject* parent)
    : QObject(parent)
    , m_timestamps(timestamps)
    , m_clock(clock)
    , m_events(std::move(events))
{
}

SleepWakeManager::~SleepWakeManager()
{
    stopObserving();
}

void SleepWakeManager::startObserving()
{
    if (m_observing || !m_events)
        return;
    m_observing = true;
    SessionEvents* events = m_events.get();
    connect(events, &SessionEvents::systemWillSleep, this, &SleepWakeManager::systemWillSleep);
    connect(events, &SessionEvents::systemDidWake, this, &SleepWakeManager::systemDidWake);
    connect(events, &SessionEvents::screensDidSleep, this, &SleepWakeManager::screensDidSleep);
    connect(events, &SessionEvents::screensDidWake, this, &SleepWakeManager::screensDidWake);
    connect(events, &SessionEvents::screenLocked, this, &SleepWakeManager::screenLocked);
    connect(events, &SessionEvents::screenUnlocked, this, &SleepWakeManager::screenUnlocked);
    m_locked = events->isLocked();
    events->start();
}

void SleepWakeManager::stopObserving()
{
    if (!m_observing)
        return;
    m_observing = false;
    disconnect(m_events.get(), nullptr, this, nullptr);
    m_events->stop();
}

bool SleepWakeManager::isSessionLocked() const
{
    return m_locked;
}

void SleepWakeManager::reportWake(WakeSource source)
{
    // The steady clock, not the wall clock: after the clock is set back, a wall-clock window
    // would swallow every wake until the clock caught up again.
    const double now = m_clock.steadyNow();
    if (m_lastWakeTime && now - *m_lastWakeTime <= mergeWindowSeconds)
        return;
    m_lastWakeTime = now;
    Q_EMIT wakeAccepted(source, m_timestamps.durationSinceSleep());
}

void SleepWakeManager::systemWillSleep()
{
    m_timestamps.saveSleepTime();
}

void SleepWakeManager::systemDidWake()
{
    reportWake(WakeSource::systemSleep);
    Q_EMIT systemWoke();
}

void SleepWakeManager::screensDidSleep()
{
    m_timestamps.saveSleepTime();
}

void SleepWakeManager::screensDidWake()
{
    reportWake(WakeSource::displaySleep);
}

void SleepWakeManager::screenLocked()
{
    m_timestamps.saveSleepTime();
    if (m_locked)
        return;
    m_locked = true;
    Q_EMIT sessionLockChanged(true);
}

void SleepWakeManager::screenUnlocked()
{
    if (m_locked) {
        m_locked = false;
        Q_EMIT sessionLockChanged(false);
    }
    reportWake(WakeSource::screenLock);
}
