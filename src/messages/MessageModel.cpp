// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/MessageModel.h"

// Classifies the length of an absence into a bracket and converts brackets to and from their
// stored names. The switch here is the only place the names are spelled: bracketFromName runs each
// bracket through it and compares, so editing a string changes both directions at once, and names
// stored earlier no longer resolve. No function keeps state, so they can be called in any order.
QString bracketName(MessageBracket bracket)
{
    switch (bracket) {
    case MessageBracket::timeTravel:
        return QStringLiteral("timeTravel");
    case MessageBracket::mildlyClingy:
        return QStringLiteral("mildlyClingy");
    case MessageBracket::casuallyBothered:
        return QStringLiteral("casuallyBothered");
    case MessageBracket::gettingNeedy:
        return QStringLiteral("gettingNeedy");
    case MessageBracket::fullDramaMode:
        return QStringLiteral("fullDramaMode");
    case MessageBracket::relationshipCrisis:
        return QStringLiteral("relationshipCrisis");
    case MessageBracket::existential:
        return QStringLiteral("existential");
    case MessageBracket::farewellTour:
        return QStringLiteral("farewellTour");
    case MessageBracket::dramaticReturn:
        return QStringLiteral("dramaticReturn");
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<MessageBracket> bracketFromName(const QString& name)
{
    // The match is case-sensitive, and a bracket left out of allBrackets would never be found even
    // if bracketName knows it.
    for (MessageBracket bracket : allBrackets) {
        if (bracketName(bracket) == name)
            return bracket;
    }
    return std::nullopt;
}

MessageBracket bracketForDuration(double seconds)
{
    // Divide, then compare with the whole number, exactly as the stored thresholds were
    // defined; comparing seconds with products would move the boundaries by rounding.
    if (seconds < 0)
        return MessageBracket::timeTravel;
    // The tests run in ascending order, each relying on the earlier ones for its lower bound. For
    // example, 1799 seconds gives about 29.98 and stops here, while 1800 gives exactly 30 and
    // moves on to the hour tests.
    if (seconds / 60 < 30)
        return MessageBracket::mildlyClingy;
    const double hours = seconds / 3600;
    if (hours < 2)
        return MessageBracket::casuallyBothered;
    if (hours < 8)
        return MessageBracket::gettingNeedy;
    if (hours < 24)
        return MessageBracket::fullDramaMode;
    const double days = seconds / 86400;
    if (days < 3)
        return MessageBracket::relationshipCrisis;
    if (days < 7)
        return MessageBracket::existential;
    if (days < 30)
        return MessageBracket::farewellTour;
    return MessageBracket::dramaticReturn;
}
