// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// How the relationship stands, judged by the time since the last wake that earned a message.
enum class RelationshipStatus {
    justMet,
    inseparable,
    goingSteady,
    complicated,
    onABreak,
    seeingOtherPeople,
    estranged,
};

// One of the six states after `justMet` for `elapsed` seconds since the last reaction. A
// negative elapsed (a moment in the future) is `inseparable`; not-a-number is `estranged`.
RelationshipStatus statusForElapsed(double elapsed);

// `justMet` while `lastWakeTimestamp` is not greater than 0 (not-a-number included),
// otherwise statusForElapsed(now - lastWakeTimestamp).
RelationshipStatus currentStatus(double lastWakeTimestamp, double now);

// Seconds from `elapsed` until statusForElapsed() gives the next state, or none once the status
// can no longer change (estranged, or an elapsed that is not a number).
std::optional<double> secondsToNextStatus(double elapsed);

// What the tray icon's tooltip says: "Tetherling: " and the status label, or "Tetherling: Off"
// while the master switch is off.
QString trayToolTip(bool enabled, RelationshipStatus status);

QString statusLabel(RelationshipStatus status);
QString headerEmoji(RelationshipStatus status);
// The status colour as a hue name ("purple", "pink", "green", "orange", "yellow", "red"); the
// view picks the shade of that hue that reads well on its palette.
QString statusHue(RelationshipStatus status);

// "+3" above zero, otherwise the plain number ("0", "-2").
QString formattedWarmth(qint64 warmth);
// "blue" below zero, "orange" otherwise.
QString warmthHue(qint64 warmth);
