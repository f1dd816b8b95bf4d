// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/RelationshipStatus.h"

// Sorts the time since the last wake into a relationship status and gives each status its label,
// emoji and colour; the warmth score gets its text and colour here too. currentStatus() is the
// entry from stored data: it handles the case of no recorded wake and leaves the rest to
// statusForElapsed(). The limits are tested from short to long, so each test can rely on the
// earlier ones having failed, and a time exactly on a limit gets the later status.
RelationshipStatus statusForElapsed(double elapsed)
{
    // Written as "less than" tests so that not-a-number falls through to the last state.
    const double hours = elapsed / 3600;
    // A negative time, from a clock that went back, also lands here.
    if (hours < 2)
        return RelationshipStatus::inseparable;
    if (hours < 8)
        return RelationshipStatus::goingSteady;
    if (hours < 24)
        return RelationshipStatus::complicated;
    // 360000 s is 100 hours, or about 4.2 days: past the limit of 3 but under 7, so
    // seeingOtherPeople.
    const double days = elapsed / 86400;
    if (days < 3)
        return RelationshipStatus::onABreak;
    if (days < 7)
        return RelationshipStatus::seeingOtherPeople;
    return RelationshipStatus::estranged;
}

RelationshipStatus currentStatus(double lastWakeTimestamp, double now)
{
    // Zero, negative and not-a-number all mean that no wake is on record. Without this test, a
    // zero would count as a wake in 1970 and read as estranged.
    if (!(lastWakeTimestamp > 0))
        return RelationshipStatus::justMet;
    return statusForElapsed(now - lastWakeTimestamp);
}

QString statusLabel(RelationshipStatus status)
{
    // Has no default case, so compilers that check switches over enums can point out a status
    // added without a label.
    switch (status) {
    case RelationshipStatus::justMet:
        return QStringLiteral("Just met");
    case RelationshipStatus::inseparable:
        return QStringLiteral("Inseparable");
    case RelationshipStatus::goingSteady:
        return QStringLiteral("Going steady");
    case RelationshipStatus::complicated:
        return QStringLiteral("It's complicated");
    case RelationshipStatus::onABreak:
        return QStringLiteral("On a break");
    case RelationshipStatus::seeingOtherPeople:
        return QStringLiteral("Seeing other people");
    case RelationshipStatus::estranged:
        return QStringLiteral("Estranged");
    }
    // Reached only by a value outside the listed statuses, which yields an empty string.
    return {};
}

QString headerEmoji(RelationshipStatus status)
{
    switch (status) {
    case RelationshipStatus::justMet:
        return QStringLiteral("\U0001FAE3");
    case RelationshipStatus::inseparable:
        return QStringLiteral("\U0001F495");
    case RelationshipStatus::goingSteady:
        return QStringLiteral("\U0001F60A");
    case RelationshipStatus::complicated:
        return QStringLiteral("\U0001F610");
    case RelationshipStatus::onABreak:
        return QStringLiteral("\U0001F61F");
    case RelationshipStatus::seeingOtherPeople:
        return QStringLiteral("\U0001F624");
    case RelationshipStatus::estranged:
        return QStringLiteral("\U0001F494");
    }
    return {};
}

QColor statusColor(RelationshipStatus status)
{
    // The colours do not identify a status on their own, as the last two share red; the label and
    // emoji tell them apart.
    switch (status) {
    case RelationshipStatus::justMet:
        return SystemColor::purple;
    case RelationshipStatus::inseparable:
        return SystemColor::pink;
    case RelationshipStatus::goingSteady:
        return SystemColor::green;
    case RelationshipStatus::complicated:
        return SystemColor::orange;
    case RelationshipStatus::onABreak:
        return SystemColor::yellow;
    case RelationshipStatus::seeingOtherPeople:
    case RelationshipStatus::estranged:
        return SystemColor::red;
    }
    // A default QColor is invalid, not black, so callers can test it with isValid().
    return {};
}

QString formattedWarmth(qint64 warmth)
{
    // Only positive scores need a sign added: 5 becomes "+5", 0 stays "0", and -3 brings its own
    // minus.
    if (warmth > 0)
        return u'+' + QString::number(warmth);
    return QString::number(warmth);
}

QColor warmthColor(qint64 warmth)
{
    // Zero counts as warm, so a neutral score is orange.
    return warmth < 0 ? SystemColor::blue : SystemColor::orange;
}
