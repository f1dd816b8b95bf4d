// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/PreferenceSchema.h"

#include "fakes/InMemoryPreferenceStore.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the preference schema against the README's key table, the type that each key declares,
// and what seeding writes to a store. The README test renders each key through typeName,
// defaultText and readmeRow, then compares the result with the raw table lines, so wording, order
// and spacing all count. The other tests need no file: one walks Preferences::all() for repeated
// names and unfit defaults, and one seeds an in-memory store.
QString typeName(PreferenceType type)
{
    switch (type) {
    case PreferenceType::boolean:
        return u"bool"_s;
    case PreferenceType::integer:
        return u"integer"_s;
    case PreferenceType::real:
        return u"double"_s;
    case PreferenceType::stringArray:
        return u"array of strings"_s;
    case PreferenceType::data:
        return u"data"_s;
    }
    return {};
}

QString defaultText(const QJsonValue& value)
{
    if (value.isUndefined())
        return u"empty"_s;
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return QString::number(value.toDouble());
}

// The README's row for a key, as a contributor pastes it.
QString readmeRow(const PreferenceKey& key)
{
    return u"| `"_s + key.name + key.suffixPlaceholder + u"` | "_s + typeName(key.type) + u" | "_s
        + defaultText(key.defaultValue) + u" | "_s + key.meaning + u" |"_s;
}

// The rows of the README's key table, the one headed "| key | type | default | meaning |".
QStringList readmeKeyRows()
{
    QFile readme(QStringLiteral(TETHERLING_README));
    // An unreadable README gives an empty list, which then fails the comparison instead of
    // skipping it.
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    const qsizetype header = lines.indexOf(u"| key | type | default | meaning |"_s);
    if (header < 0)
        return {};
    QStringList rows;
    // header + 2 steps over the heading and the dashes line under it; the table ends at the first
    // line that does not start with a bar.
    for (qsizetype i = header + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i)
        rows.append(lines[i]);
    return rows;
}

bool defaultFitsType(const PreferenceKey& key)
{
    const QJsonValue& value = key.defaultValue;
    switch (key.type) {
    case PreferenceType::boolean:
        return value.isBool();
    case PreferenceType::integer:
        // toInteger(0) returns 0 for a number with a fraction, so 2.5 compares 0 with 2.5 and is
        // rejected, while a real 0 still passes.
        return value.isDouble() && value.toInteger(0) == value.toDouble();
    case PreferenceType::real:
        return value.isDouble();
    case PreferenceType::stringArray:
    case PreferenceType::data:
        return value.isUndefined();
    }
    return false;
}

TEST(PreferenceSchema, TheReadmeListsEveryKeyAsTheSchemaDeclaresIt)
{
    QStringList expected;
    for (const PreferenceKey* key : Preferences::all())
        expected.append(readmeRow(*key));
    EXPECT_EQ(readmeKeyRows(), expected) << "README.md's key table should read:\n"
                                         << qPrintable(expected.join(u'\n'));
}

TEST(PreferenceSchema, KeysAreDistinctAndTheirDefaultsFitTheirTypes)
{
    QSet<QString> names;
    for (const PreferenceKey* key : Preferences::all()) {
        EXPECT_FALSE(names.contains(key->name)) << qPrintable(key->name);
        names.insert(key->name);
        EXPECT_TRUE(defaultFitsType(*key)) << qPrintable(key->name);
        EXPECT_FALSE(key->seededAtLaunch && key->defaultValue.isUndefined())
            << qPrintable(key->name) << ": nothing to seed";
    }
}

TEST(PreferenceSchema, SeedingWritesOnlyMissingSeededKeys)
{
    InMemoryPreferenceStore store;
    store.setValue(Preferences::gracePeriodMinutes.name, u"hand-edited"_s);
    seedDefaultPreferences(store);

    EXPECT_EQ(store.value(Preferences::tetherlingEnabled.name), QJsonValue(true));
    EXPECT_EQ(store.value(Preferences::sensitivityLevel.name), QJsonValue(1));
    EXPECT_EQ(store.value(Preferences::gracePeriodMinutes.name), QJsonValue(u"hand-edited"_s))
        << "a stored value, even one of the wrong type, stays";
    // Tests presence, not the value: a stored false would also make the optional true and fail
    // here.
    EXPECT_FALSE(store.value(Preferences::onboardingCompleted.name));
    EXPECT_FALSE(store.value(Preferences::warmthScore.name));
}

} // namespace
