// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How one history row shows an absence. Both take the duration's whole seconds (truncation
// toward zero; not-a-number counts as 0 and values beyond 64 bits as the nearest limit).

// 😏 under 2 h (negative included), 😟 under 8 h, 😤 under a day, 💔 from a day on.
QString rowEmoji(double durationSeconds);

// "Nd away" from a day on, "Nh away" from an hour on, else "Nm away" with N at least 1.
QString formatAwayDuration(double durationSeconds);

// How long ago `date` was, as the row shows it: "just now", "5 min ago", "3 hr ago",
// "1 day ago", "4 days ago". A date in the future reads "just now".
QString relativeDate(double date, double now);
