// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/PauseSchedule.h"

#include "memory/Clock.h"
#include "memory/DelayedCall.h"
#include "memory/PreferenceStore.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this, seconds since 1970 no longer make a date (a hand-edited value); such a pause
// still counts, but is shown and timed as if it ended at this moment.
constexpr double latestDate = 253'402'214'400.0; // 9999-12-31 00:00 UTC

QDateTime dateTimeAt(double seconds, const QTimeZone& zone)
{
    const auto milliseconds
        = static_cast<qint64>(std::floor(std::clamp(seconds, 0.0, latestDate) * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(milliseconds, zone);
}

} // namespace

PauseSchedule::PauseSchedule(
    PreferenceStore& store, const Clock& clock, DelayedCall& timer, QTimeZone zone, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_zone(std::move(zone))
    , m_timer(timer)
{
    connect(&m_store, &PreferenceStore::changed, this, &PauseSchedule::storeChanged);
    m_announcedEnd = pausedUntil();
    armEndTimer();
}

PauseSchedule::PauseSchedule(PreferenceStore& store, const Clock& clock)
    : PauseSchedule(store, clock, DelayedCall::mainLoop())
{
}

PauseSchedule::~PauseSchedule() = default;

std::optional<double> PauseSchedule::pausedUntil() const
{
    if (!m_store.value(pausedUntilKey))
        return std::nullopt;
    // A value of another type reads as 0: in the past, so not paused.
    const double end = m_store.doubleValue(pausedUntilKey);
    if (!(end > m_clock.now()))
        return std::nullopt;
    return end;
}

void PauseSchedule::pauseFor(qint64 minutes)
{
    if (minutes < 1 || minutes > maxMinutes)
        return;
    m_store.setDouble(pausedUntilKey, m_clock.now() + static_cast<double>(minutes) * 60.0);
}

void PauseSchedule::pauseUntilTomorrow()
{
    m_store.setDouble(pausedUntilKey, tomorrowMorning(m_clock.now()));
}

void PauseSchedule::resume()
{
    m_store.remove(pausedUntilKey);
}

double PauseSchedule::tomorrowMorning(double now) const
{
    const QDate tomorrow = dateTimeAt(now, m_zone).date().addDays(1);
    // On a day whose 06:00 does not exist (a clock change), Qt moves it past the gap.
    const QDateTime morning(tomorrow, QTime(tomorrowHour, 0), m_zone);
    return static_cast<double>(morning.toMSecsSinceEpoch()) / 1000.0;
}

QString PauseSchedule::untilText() const
{
    const std::optional<double> end = pausedUntil();
    if (!end)
        return {};
    const QDateTime now = dateTimeAt(m_clock.now(), m_zone);
    const QDateTime until = dateTimeAt(*end, m_zone);
    const QString time = until.toString(QStringLiteral("HH:mm"));
    const qint64 days = now.date().daysTo(until.date());
    if (days == 0)
        return time;
    if (days == 1)
        return QStringLiteral("tomorrow ") + time;
    if (days < 7)
        return until.toString(QStringLiteral("dddd ")) + time;
    return until.toString(QStringLiteral("d MMMM yyyy ")) + time;
}

void PauseSchedule::storeChanged(const QString& key)
{
    if (key == pausedUntilKey)
        recheck();
}

void PauseSchedule::armEndTimer()
{
    m_endCall.reset();
    const std::optional<double> end = pausedUntil();
    if (!end)
        return;
    // A timer cannot wait longer than 24 days; a day at a time keeps far ends in range.
    const double remaining = std::min(*end - m_clock.now(), 86'400.0);
    m_endCall = m_timer.callAfter(
        std::chrono::milliseconds(static_cast<qint64>(std::ceil(remaining * 1000.0))),
        [this] { recheck(); });
}

void PauseSchedule::recheck()
{
    const std::optional<double> end = pausedUntil();
    armEndTimer();
    if (end == m_announcedEnd)
        return;
    m_announcedEnd = end;
    Q_EMIT changed();
}
