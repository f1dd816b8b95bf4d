// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's copy. Writers edit this file only; the shape test guards the counts.
#include "messages/CatalogueEntry.h"

namespace {

using enum Tone;
using enum Reach;

constexpr CatalogueEntry timeTravelEntries[] = {
    {neutral, everywhere, anyDuration, "You somehow came back before you left. I have questions.",
        {"I have answers (I don't)", "That's... not how time works", "Don't ask"}},
};

constexpr CatalogueEntry mildlyClingyEntries[] = {
    {warm, everywhere, anyDuration, "Welcome back. I kept your tabs warm.",
        {"That's actually sweet", "I see that", "They were fine on their own"}},
    {warm, everywhere, TimeWindow {780, 1080},
        "That was the longest fifteen minutes of my life. And I have a very precise clock.",
        {"Felt long for me too", "It was exactly fifteen minutes", "You'll survive"}},
    {neutral, everywhere, anyDuration, "Back so soon? Miss me?",
        {"Obviously I missed you", "I was getting coffee", "Don't flatter yourself"}},
};

} // namespace

std::span<const CatalogueEntry> catalogueEntries(MessageBracket bracket)
{
    switch (bracket) {
    case MessageBracket::timeTravel:
        return timeTravelEntries;
    case MessageBracket::mildlyClingy:
        return mildlyClingyEntries;
    case MessageBracket::casuallyBothered:
    case MessageBracket::gettingNeedy:
    case MessageBracket::fullDramaMode:
    case MessageBracket::relationshipCrisis:
    case MessageBracket::existential:
    case MessageBracket::farewellTour:
    case MessageBracket::dramaticReturn:
        break;
    }
    return {};
}
