// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"

#include <array>
#include <optional>
#include <span>

// The constant form of a catalogue entry, as the copy is written. catalogueMessages() turns
// these into TaggedMessage values on first use; nothing else reads them.

// The absence an entry's text names, in whole seconds, both bounds inclusive.
struct TimeWindow
{
    double minSeconds;
    double maxSeconds;
};

inline constexpr std::optional<TimeWindow> anyDuration = std::nullopt;

struct CatalogueEntry
{
    Tone tone;
    Reach reach;
    std::optional<TimeWindow> window;
    const char* text; // UTF-8
    // Affectionate (+1), matter-of-fact (0), dismissive (-1), in that order.
    std::array<const char*, 3> replies;
};

// The written entries of one bracket, warm first, then cold, then neutral.
std::span<const CatalogueEntry> catalogueEntries(MessageBracket bracket);
