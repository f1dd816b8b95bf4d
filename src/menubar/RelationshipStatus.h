// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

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

QString statusLabel(RelationshipStatus status);
QString headerEmoji(RelationshipStatus status);
QColor statusColor(RelationshipStatus status);

// "+3" above zero, otherwise the plain number ("0", "-2").
QString formattedWarmth(qint64 warmth);
// Blue below zero, orange otherwise.
QColor warmthColor(qint64 warmth);

// The concrete colours standing in for the platform's named system colours.
namespace SystemColor {
inline const QColor purple {0xAF, 0x52, 0xDE};
inline const QColor pink {0xFF, 0x2D, 0x55};
inline const QColor green {0x28, 0xA7, 0x45};
inline const QColor orange {0xFF, 0x95, 0x00};
inline const QColor yellow {0xE6, 0xB4, 0x00};
inline const QColor red {0xFF, 0x3B, 0x30};
inline const QColor blue {0x00, 0x7A, 0xFF};
} // namespace SystemColor
