// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/Catalogue.h"

#include "messages/CatalogueEntry.h"

#include <array>
#include <mutex>

namespace {

// The three replies move the warmth by these, in order.
constexpr std::array<qint64, 3> replyDeltas = {+1, 0, -1};

// Copies the entries in their written order, so the order of the table is the order callers see.
// The result holds its own QString text and no longer points at the `const char*` literals.
QList<TaggedMessage> buildBracket(MessageBracket bracket)
{
    const std::span<const CatalogueEntry> entries = catalogueEntries(bracket);
    QList<TaggedMessage> messages;
    messages.reserve(static_cast<qsizetype>(entries.size()));
    for (const CatalogueEntry& entry : entries) {
        TaggedMessage message;
        message.text = QString::fromUtf8(entry.text);
        message.reach = entry.reach;
        message.tone = entry.tone;
        // An entry with anyDuration skips this block and keeps the bounds a new TaggedMessage
        // starts with.
        if (entry.window) {
            message.minSeconds = entry.window->minSeconds;
            message.maxSeconds = entry.window->maxSeconds;
        }
        message.dismissButtons.reserve(3);
        // Position alone decides the warmth change: replies[0] gets +1, replies[1] gets 0 and
        // replies[2] gets -1. Swapping two replies in an entry therefore changes what they do, not
        // just how they are laid out.
        for (std::size_t i = 0; i < entry.replies.size(); ++i)
            message.dismissButtons.append({QString::fromUtf8(entry.replies[i]), replyDeltas[i]});
        messages.append(std::move(message));
    }
    return messages;
}

} // namespace

const QList<TaggedMessage>& catalogueMessages(MessageBracket bracket)
{
    constexpr std::size_t bracketCount = std::size(allBrackets);
    // One flag per bracket, so building one list neither triggers nor holds up the building of
    // another.
    static std::array<std::once_flag, bracketCount> built;
    static std::array<QList<TaggedMessage>, bracketCount> lists;
    // The enumerator's value is the array index, so the values must run from 0 to bracketCount - 1
    // without gaps.
    const auto index = static_cast<std::size_t>(bracket);
    // Threads that arrive during the first build wait here until it is finished. The list is not
    // written again afterwards, which is why a plain reference to it can be handed out without a
    // lock.
    std::call_once(built[index], [&] { lists[index] = buildBracket(bracket); });
    return lists[index];
}
