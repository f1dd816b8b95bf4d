// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/TimestampStore.h"

#include "memory/Clock.h"
#include "memory/PreferenceSchema.h"
#include "memory/PreferenceStore.h"

#include <algorithm>

// Measures absences on the wall clock, not the steady one, because the stored time must still mean
// something after a restart.
TimestampStore::TimestampStore(PreferenceStore& store, const Clock& clock)
    : m_store(store)
    , m_clock(clock)
{
}

void TimestampStore::saveSleepTime()
{
    m_store.setDouble(Preferences::lastSleepTimestamp.name, m_clock.now());
}

double TimestampStore::durationSinceSleep() const
{
    const double stored = m_store.doubleValue(Preferences::lastSleepTimestamp.name);
    // Negated so that not-a-number also counts as no stored sleep.
    if (!(stored > 0))
        return 0.0;
    const double elapsed = m_clock.now() - stored;
    // Stored 1000 and now 900 give -100, reported as -1.0.
    if (elapsed < 0)
        return clockWentBack;
    return std::min(elapsed, maxDuration);
}
