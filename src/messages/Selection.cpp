// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/Selection.h"

#include "messages/Catalogue.h"

#include <algorithm>

namespace {

// Checks the device first, then the time window. A message with only one bound counts as having no
// window and fits any duration. With bounds 60 and 120, a duration of 120 fits and 121 does not.
bool fits(const TaggedMessage& message, Device device, double durationSeconds)
{
    if (!reaches(message.reach, device))
        return false;
    if (!message.hasWindow())
        return true;
    return *message.minSeconds <= durationSeconds && durationSeconds <= *message.maxSeconds;
}

QList<TaggedMessage> withTone(const QList<TaggedMessage>& messages, Tone tone)
{
    QList<TaggedMessage> result;
    std::copy_if(messages.cbegin(), messages.cend(), std::back_inserter(result),
        [tone](const TaggedMessage& message) { return message.tone == tone; });
    return result;
}

} // namespace

Tone toneForWarmth(qint64 warmth)
{
    if (warmth >= 4)
        return Tone::warm;
    if (warmth < -3)
        return Tone::cold;
    return Tone::neutral;
}

QList<TaggedMessage> candidateMessages(
    const QList<TaggedMessage>& catalogue, Device device, qint64 warmth, double durationSeconds)
{
    QList<TaggedMessage> fitting;
    std::copy_if(catalogue.cbegin(), catalogue.cend(), std::back_inserter(fitting),
        [&](const TaggedMessage& message) { return fits(message, device, durationSeconds); });
    if (fitting.isEmpty())
        return {};
    // Both tone filters work on `fitting`, not on the whole catalogue, so falling back relaxes the
    // tone but never the device or the window. With warmth -5 and only warm and neutral entries
    // fitting, the cold list is empty and the neutral entries are returned.
    if (QList<TaggedMessage> wanted = withTone(fitting, toneForWarmth(warmth)); !wanted.isEmpty())
        return wanted;
    if (QList<TaggedMessage> neutral = withTone(fitting, Tone::neutral); !neutral.isEmpty())
        return neutral;
    return fitting;
}

QList<TaggedMessage> candidateMessages(
    Device device, qint64 warmth, MessageBracket bracket, double durationSeconds)
{
    // The bracket is not checked against the duration: it picks the catalogue, while the seconds
    // only test windows, so callers must pass a matching pair.
    return candidateMessages(catalogueMessages(bracket), device, warmth, durationSeconds);
}
