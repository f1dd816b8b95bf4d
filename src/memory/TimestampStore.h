// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Clock;
class PreferenceStore;

// Remembers when the computer last went to sleep ("lastSleepTimestamp", seconds since 1970),
// so the absence can be measured at the wake, even across a restart of the app.
class TimestampStore
{
public:
    static constexpr double maxDuration = 31536000.0; // 365 days
    // The absence reported when the stored sleep lies in the future: the clock went back.
    static constexpr double clockWentBack = -1.0;

    // The collaborators must outlive the store.
    TimestampStore(PreferenceStore& store, const Clock& clock);

    // The process's store over the standard preference store and clock (made in app/main.cpp).
    static TimestampStore& shared();

    // Stores the current time, replacing the previous one.
    void saveSleepTime();

    // Seconds since the stored sleep, at most one year; 0.0 when none is stored (absent, zero
    // or negative); exactly clockWentBack (-1.0) when the stored time lies in the
    // future. Never clears it.
    double durationSinceSleep() const;

private:
    PreferenceStore& m_store;
    const Clock& m_clock;
};
