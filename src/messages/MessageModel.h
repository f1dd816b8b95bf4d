// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>

// The value types the message engine passes around. All are plain values: they own their
// strings, are copied freely and have no identity beyond a message's text.

// The devices a message can be shown on. The app runs on the desktop and always asks for it;
// `phone` is there for the catalogue, whose entries say whether they suit a phone too.
enum class Device { desktop = 0, phone = 1 };

// Where a message may be shown: on every device, or on the desktop alone (jokes that need a
// desktop computer).
enum class Reach { everywhere = 0, desktopOnly = 1 };

constexpr bool reaches(Reach reach, Device device)
{
    return reach == Reach::everywhere || device == Device::desktop;
}

enum class Tone { warm = 0, cold = 1, neutral = 2 };

// Nine duration brackets, in order of declaration; the eight after `timeTravel` escalate with
// the length of the absence. A bracket's name (see bracketName) is persisted, so the case
// names are part of the stored format.
enum class MessageBracket {
    timeTravel = 0,
    mildlyClingy = 1,
    casuallyBothered = 2,
    gettingNeedy = 3,
    fullDramaMode = 4,
    relationshipCrisis = 5,
    existential = 6,
    farewellTour = 7,
    dramaticReturn = 8,
};

inline constexpr MessageBracket allBrackets[] = {
    MessageBracket::timeTravel,
    MessageBracket::mildlyClingy,
    MessageBracket::casuallyBothered,
    MessageBracket::gettingNeedy,
    MessageBracket::fullDramaMode,
    MessageBracket::relationshipCrisis,
    MessageBracket::existential,
    MessageBracket::farewellTour,
    MessageBracket::dramaticReturn,
};

inline size_t qHash(MessageBracket bracket, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(bracket), seed);
}

// The exact case name, e.g. "relationshipCrisis". Never localise or reformat it: it is the
// suffix of the seen-list keys and the bracketName of stored history events.
QString bracketName(MessageBracket bracket);

// The bracket whose name is `name` exactly, or none.
std::optional<MessageBracket> bracketFromName(const QString& name);

// Classifies an absence in seconds. Each bracket includes its lower bound and excludes its
// upper one; every negative duration is `timeTravel`. Pure and total (NaN lands in
// `dramaticReturn`, since it fails every comparison).
MessageBracket bracketForDuration(double seconds);

// One reply the user can give to a message.
struct DismissButton
{
    QString text;
    qint64 delta = 0; // change applied to the warmth score when picked
};

// One catalogue entry. It belongs to the bracket whose catalogue holds it but carries no
// bracket of its own. Its text is its identity in the seen lists and the history.
struct TaggedMessage
{
    QString text;
    Reach reach = Reach::everywhere;
    Tone tone = Tone::neutral;
    // The time window applies only when both bounds are present; both are inclusive.
    std::optional<double> minSeconds;
    std::optional<double> maxSeconds;
    QList<DismissButton> dismissButtons;

    bool hasWindow() const { return minSeconds.has_value() && maxSeconds.has_value(); }
};
