// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/BoundPreference.h"

#include "fakes/InMemoryPreferenceStore.h"
#include "memory/JsonFilePreferenceStore.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Taken from the schema, so direct store access and the bindings below address the same entries.
const QString key = Preferences::gracePeriodMinutes.name;
const QString enabledKey = Preferences::tetherlingEnabled.name;

TEST(BoundPreference, ReadsTheKeysDefaultWhileAbsentOrUnusable)
{
    InMemoryPreferenceStore store;
    BoundPreference grace(store, Preferences::gracePeriodMinutes);
    BoundPreference enabled(store, Preferences::tetherlingEnabled);
    EXPECT_EQ(grace.toInteger(), 5);
    EXPECT_TRUE(enabled.toBool());

    // A string under an integer key and an array under a boolean key convert to nothing, so both
    // bindings must fall back to 5 and true.
    store.setValue(key, QStringLiteral("seven"));
    store.setValue(enabledKey, QJsonArray());
    EXPECT_EQ(grace.toInteger(), 5);
    EXPECT_TRUE(enabled.toBool());

    store.setValue(key, 7.5);
    EXPECT_EQ(grace.toInteger(), 5) << "a fraction is no integer";

    store.setValue(key, 0);
    store.setValue(enabledKey, false);
    EXPECT_EQ(grace.toInteger(), 0) << "a stored 0 is a value, not an absence";
    EXPECT_FALSE(enabled.toBool());
}

TEST(BoundPreference, IntegerWritesKeepTheWholePartOfFractions)
{
    InMemoryPreferenceStore store;
    BoundPreference grace(store, Preferences::gracePeriodMinutes);
    // Fractions are cut towards zero: 7.9 becomes 7 and -2.5 becomes -2, where rounding down would
    // give -3.
    grace.setValue(7.9);
    EXPECT_EQ(store.value(key), QJsonValue(7));
    grace.setValue(-2.5);
    EXPECT_EQ(store.value(key), QJsonValue(-2));
    grace.setValue(std::nan(""));
    EXPECT_EQ(store.value(key), QJsonValue(-2)) << "not-a-number writes nothing";
    // Far beyond the 64-bit range, so the write must stop at the largest integer; a plain cast
    // would be undefined behaviour.
    grace.setValue(1e300);
    EXPECT_EQ(store.integerValue(key), std::numeric_limits<qint64>::max());
    grace.setValue(12);
    EXPECT_EQ(store.value(key), QJsonValue(12));
}

TEST(BoundPreference, FollowsOutsideEditsOfThePreferenceFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JsonFilePreferenceStore store(dir.path());
    BoundPreference enabled(store, Preferences::tetherlingEnabled);
    BoundPreference other(store, Preferences::warmthScore);
    // Written before the spies exist, so its own change signal is not counted as the outside edit.
    enabled.setValue(true);
    QSignalSpy enabledSpy(&enabled, &BoundPreference::valueChanged);
    QSignalSpy otherSpy(&other, &BoundPreference::valueChanged);

    // Writes past the store, straight to its file, so only the store's watching of the file can
    // bring the new value in. The warmth key is absent both before and after.
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"tetherlingEnabled": false})");
    file.close();

    // The wait keeps the event loop running until the binding both reads false and has signalled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !enabled.toBool() && enabledSpy.size() > 0; }));
    EXPECT_EQ(otherSpy.size(), 0) << "only the edited key's bindings re-render";
}

} // namespace
