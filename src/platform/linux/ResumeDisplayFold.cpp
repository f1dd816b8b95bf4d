// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/ResumeDisplayFold.h"

#include "memory/Clock.h"

#include <limits>

// Turns display readings and suspend notices into sleep and wake signals, holding back those that
// belong to a suspend. m_foldNextWake links one reading to the next: a held-back sleep, or a
// suspend with the displays already off, sets it, and the following wake consumes it.
ResumeDisplayFold::ResumeDisplayFold(const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void ResumeDisplayFold::systemWillSleep()
{
    m_suspended = true;
    m_foldNextWake = m_asleep;
}

void ResumeDisplayFold::systemDidWake()
{
    m_suspended = false;
    m_resumedAt = m_clock.steadyNow();
}

void ResumeDisplayFold::displaysReported(bool asleep)
{
    if (asleep == m_asleep)
        return;
    m_asleep = asleep;
    if (asleep) {
        if (m_suspended || sinceResume() <= settleSeconds) {
            m_foldNextWake = true;
            return;
        }
        m_foldNextWake = false;
        Q_EMIT screensDidSleep();
        return;
    }
    // With the flag set, a wake 40 s after the resume is swallowed, while one at 61 s is
    // signalled.
    const bool partOfResume = m_suspended || (m_foldNextWake && sinceResume() <= foldSeconds);
    m_foldNextWake = false;
    if (!partOfResume)
        Q_EMIT screensDidWake();
}

double ResumeDisplayFold::sinceResume() const
{
    // Before the first resume, infinity fails both time limits.
    if (!m_resumedAt)
        return std::numeric_limits<double>::infinity();
    return m_clock.steadyNow() - *m_resumedAt;
}
