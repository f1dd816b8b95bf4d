// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/HistoryFormatting.h"

#include "memory/BoundPreference.h"

namespace {

// Turns durations and dates into the short texts and emoji of a history row. Each function first
// cuts its seconds to a whole number, then tests the limits in order, so a value exactly on a
// limit belongs to the longer range.
qint64 wholeSeconds(double durationSeconds)
{
    return truncatedToInteger(durationSeconds).value_or(0);
}

} // namespace

QString rowEmoji(double durationSeconds)
{
    const qint64 s = wholeSeconds(durationSeconds);
    if (s < 7200)
        return QStringLiteral("\U0001F60F");
    if (s < 28800)
        return QStringLiteral("\U0001F61F");
    if (s < 86400)
        return QStringLiteral("\U0001F624");
    return QStringLiteral("\U0001F494");
}

QString formatAwayDuration(double durationSeconds)
{
    const qint64 s = wholeSeconds(durationSeconds);
    if (s >= 86400)
        return QString::number(s / 86400) + u"d away";
    // 30 s gives 0 whole minutes, raised to "1m away"; 7199 s gives "1h away", since divisions
    // round down.
    if (s < 3600)
        return QString::number(std::max<qint64>(s / 60, 1)) + u"m away";
    return QString::number(s / 3600) + u"h away";
}

QString relativeDate(double date, double now)
{
    // A future date gives a negative difference, which the first test takes in.
    const qint64 seconds = truncatedToInteger(now - date).value_or(0);
    if (seconds < 60)
        return QStringLiteral("just now");
    if (seconds < 3600)
        return QString::number(seconds / 60) + u" min ago";
    if (seconds < 86400)
        return QString::number(seconds / 3600) + u" hr ago";
    const qint64 days = seconds / 86400;
    return QString::number(days) + (days == 1 ? u" day ago" : u" days ago");
}
