// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PreferenceSchema.h"

#include <QObject>
#include <QString>
#include <QTimeZone>

#include <memory>
#include <optional>

class Clock;
class DelayedCall;
class PendingCall;
class PreferenceStore;

// A pause that ends by itself: "Pause for 1 hour", "Pause until tomorrow" (06:00 local time
// the next day) and "Resume". The end is kept under "pausedUntil" (seconds since 1970), so a
// pause outlives a restart; an absent value, or one in the past, means not paused. While
// paused the app keeps quiet as with the master switch off; the master switch keeps its own
// meaning. Main thread only; the collaborators must outlive the schedule.
class PauseSchedule : public QObject
{
    Q_OBJECT

public:
    static inline const QString pausedUntilKey = Preferences::pausedUntil.name;
    // The hour at which "until tomorrow" ends.
    static constexpr int tomorrowHour = 6;
    // The longest pause one request can set: a year. Longer is what the master switch is for.
    static constexpr qint64 maxMinutes = 525'600;

    // `timer` announces the end of a pause when it comes; the main loop's unless a test steps it.
    PauseSchedule(PreferenceStore& store, const Clock& clock, DelayedCall& timer,
        QTimeZone zone = QTimeZone::systemTimeZone(), QObject* parent = nullptr);
    PauseSchedule(PreferenceStore& store, const Clock& clock);
    ~PauseSchedule() override;

    // The end of the current pause, or none when not paused (nothing stored, or it is over).
    std::optional<double> pausedUntil() const;
    bool isPaused() const { return pausedUntil().has_value(); }

    // Pauses for `minutes` from now, replacing any pause; 1 to maxMinutes, others do nothing.
    void pauseFor(qint64 minutes);
    // Pauses until 06:00 local time on the day after today.
    void pauseUntilTomorrow();
    void resume();

    // 06:00 on the day after the one `now` falls on, in the schedule's time zone.
    double tomorrowMorning(double now) const;
    // The end as the user reads it: "15:30" today, "tomorrow 06:00", or a date further out.
    QString untilText() const;

    // Looks at the clock again and announces a pause that ran out meanwhile. The end is timed
    // on its own, but a timer does not count the time the machine slept: call this on a wake.
    void recheck();

Q_SIGNALS:
    // The pause began, ended or moved: by a request, by another process, or by running out.
    void changed();

private:
    void storeChanged(const QString& key);
    void armEndTimer();

    PreferenceStore& m_store;
    const Clock& m_clock;
    QTimeZone m_zone;
    DelayedCall& m_timer;
    std::unique_ptr<PendingCall> m_endCall;
    std::optional<double> m_announcedEnd;
};
