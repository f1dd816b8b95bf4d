// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

class PreferenceStore;

// How a key's value is kept in the preference file (see PreferenceStore).
enum class PreferenceType { boolean, integer, real, stringArray, data };

// One key of the preference file: its name, its type, the default a view shows while it is
// absent, whether launch writes that default, and what it means. The README's key table is
// checked against these (tests/memory/PreferenceSchemaTest.cpp prints the rows it expects).
struct PreferenceKey
{
    QString name {};
    PreferenceType type = PreferenceType::boolean;
    // Undefined for keys whose absence means "empty" (a list, data).
    QJsonValue defaultValue = QJsonValue(QJsonValue::Undefined);
    // Launch writes the default when the key is absent, so a user editing the file sees it.
    bool seededAtLaunch = false;
    QString meaning {};
    // For a family of keys: the part after `name` as the README writes it ("<bracket>").
    QString suffixPlaceholder {};
};

// Every key the app stores. To add one: define it here, append it to all(), add the row that
// PreferenceSchemaTest prints to the README's key table.
namespace Preferences {

inline const PreferenceKey tetherlingEnabled {.name = QStringLiteral("tetherlingEnabled"),
    .type = PreferenceType::boolean,
    .defaultValue = true,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("master switch")};
inline const PreferenceKey sensitivityLevel {.name = QStringLiteral("sensitivityLevel"),
    .type = PreferenceType::integer,
    .defaultValue = 1,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("0 lid close only, 1 also display sleep, 2 also screen lock")};
inline const PreferenceKey gracePeriodMinutes {.name = QStringLiteral("gracePeriodMinutes"),
    .type = PreferenceType::integer,
    .defaultValue = 5,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("minimum absence (values below 1 count as 1)")};
inline const PreferenceKey dimOtherScreens {.name = QStringLiteral("dimOtherScreens"),
    .type = PreferenceType::boolean,
    .defaultValue = false,
    .meaning = QStringLiteral("while the overlay is shown, the other screens are dimmed")};
inline const PreferenceKey onboardingCompleted {.name = QStringLiteral("onboardingCompleted"),
    .type = PreferenceType::boolean,
    .defaultValue = false,
    .meaning = QStringLiteral("the first-run pages were completed")};
inline const PreferenceKey lastSleepTimestamp {.name = QStringLiteral("lastSleepTimestamp"),
    .type = PreferenceType::real,
    .defaultValue = 0.0,
    .meaning = QStringLiteral("last sleep, display sleep or lock, seconds since 1970")};
inline const PreferenceKey lastWakeTimestamp {.name = QStringLiteral("lastWakeTimestamp"),
    .type = PreferenceType::real,
    .defaultValue = 0.0,
    .meaning = QStringLiteral("last wake that showed a message, seconds since 1970")};
inline const PreferenceKey warmthScore {.name = QStringLiteral("warmthScore"),
    .type = PreferenceType::integer,
    .defaultValue = 0,
    .meaning = QStringLiteral("-10 to 10")};
inline const PreferenceKey relationshipHistory {.name = QStringLiteral("relationshipHistory"),
    .type = PreferenceType::data,
    .meaning = QStringLiteral("the last 50 wakes (below)")};
inline const PreferenceKey pausedUntil {.name = QStringLiteral("pausedUntil"),
    .type = PreferenceType::real,
    .defaultValue = 0.0,
    .meaning = QStringLiteral("end of a pause, seconds since 1970; absent or past: not paused")};
// The reasons to stay quiet at a wake, each switched on its own in the settings.
inline const PreferenceKey quietWhenMeeting {.name = QStringLiteral("quietWhenMeeting"),
    .type = PreferenceType::boolean,
    .defaultValue = true,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("stay quiet when a meeting app is in front")};
inline const PreferenceKey quietWhenDoNotDisturb {.name = QStringLiteral("quietWhenDoNotDisturb"),
    .type = PreferenceType::boolean,
    .defaultValue = true,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("stay quiet when the desktop's do-not-disturb is on")};
inline const PreferenceKey quietWhenFullScreen {.name = QStringLiteral("quietWhenFullScreen"),
    .type = PreferenceType::boolean,
    .defaultValue = true,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("stay quiet when the window in front is full screen")};
inline const PreferenceKey quietWhenScreenKeptAwake {
    .name = QStringLiteral("quietWhenScreenKeptAwake"),
    .type = PreferenceType::boolean,
    .defaultValue = true,
    .seededAtLaunch = true,
    .meaning = QStringLiteral("stay quiet when another app keeps the screen awake")};
// One key per bracket: the prefix and the bracket's name.
inline const PreferenceKey seenMessages {.name = QStringLiteral("seenMessages_"),
    .type = PreferenceType::stringArray,
    .meaning = QStringLiteral("texts shown in that bracket since its last reset"),
    .suffixPlaceholder = QStringLiteral("<bracket>")};

// Every key above, in the README's order.
inline QList<const PreferenceKey*> all()
{
    return {&tetherlingEnabled, &sensitivityLevel, &gracePeriodMinutes, &dimOtherScreens,
        &onboardingCompleted, &lastSleepTimestamp, &lastWakeTimestamp, &warmthScore,
        &relationshipHistory, &seenMessages, &pausedUntil, &quietWhenMeeting,
        &quietWhenDoNotDisturb, &quietWhenFullScreen, &quietWhenScreenKeptAwake};
}

} // namespace Preferences

// Writes the default of every key seeded at launch that the store does not hold yet; stored
// values, whatever they are, stay as they are.
void seedDefaultPreferences(PreferenceStore& store);
