// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/JsonFilePreferenceStore.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the JSON preference store against a real file in a temporary directory. A test sets values
// through the store and parses the file on its own, or writes the file by hand and asks the store,
// so the format is checked from both sides. Opening another store on the same folder plays the
// part of a new process. Outside edits are noticed with a delay, so the test for them polls until
// the result shows.
class PreferenceFile : public testing::Test
{
protected:
    QString path() const { return QDir(m_dir.path()).filePath(u"tetherling/preferences.json"_s); }

    // Makes the folder first, so a test can lay down a file before any store exists. An existing
    // file is truncated and refilled, as an editor saving in place would do.
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(QDir(m_dir.path()).filePath(u"tetherling"_s));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name = {}) const
    {
        QFile file(name.isEmpty() ? path() : name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QJsonObject fileObject() const { return QJsonDocument::fromJson(readFile()).object(); }

    std::unique_ptr<JsonFilePreferenceStore> open() const
    {
        return std::make_unique<JsonFilePreferenceStore>(
            QDir(m_dir.path()).filePath(u"tetherling"_s));
    }

    QTemporaryDir m_dir;
};

TEST_F(PreferenceFile, WritesTheDocumentedTypedFormat)
{
    auto store = open();
    store->setBool(u"flag"_s, true);
    store->setInteger(u"count"_s, 9007199254740993); // beyond a double's exact range
    store->setDouble(u"when"_s, 1750000000.25);
    store->setStringArray(u"seen"_s, {u"a"_s, u"é — b"_s});
    // The length is given because the first byte is zero; read as a C string the data would be
    // empty.
    store->setData(u"blob"_s, QByteArray("\x00\x01json", 6));

    const QJsonObject file = fileObject();
    EXPECT_EQ(file.value(u"flag"_s), QJsonValue(true));
    // This is 2^53 + 1: passed through a double it would come back as 9007199254740992, so the
    // file must hold the exact integer.
    EXPECT_EQ(file.value(u"count"_s).toInteger(), 9007199254740993);
    EXPECT_EQ(file.value(u"when"_s).toDouble(), 1750000000.25);
    EXPECT_EQ(file.value(u"seen"_s).toArray().toVariantList(), (QVariantList {u"a"_s, u"é — b"_s}));
    // Bytes are kept as base64 under a $data key, which tells them from an ordinary string. The
    // six bytes 00 01 6a 73 6f 6e make eight characters without padding.
    EXPECT_EQ(file.value(u"blob"_s).toObject().value(u"$data"_s).toString(), u"AAFqc29u"_s);

    // A new process reads back what the last one wrote.
    store.reset();
    auto reopened = open();
    EXPECT_TRUE(reopened->boolValue(u"flag"_s));
    EXPECT_EQ(reopened->integerValue(u"count"_s), 9007199254740993);
    EXPECT_EQ(reopened->doubleValue(u"when"_s), 1750000000.25);
    EXPECT_EQ(reopened->stringArrayValue(u"seen"_s), (QStringList {u"a"_s, u"é — b"_s}));
    EXPECT_EQ(reopened->dataValue(u"blob"_s), QByteArray("\x00\x01json", 6));
}

TEST_F(PreferenceFile, HandWrittenValuesConvertOrReadAsAbsent)
{
    writeFile(R"({
        "boolTrue": true, "boolOne": 1, "boolZero": 0, "boolText": "yes",
        "intWhole": 5.0, "intFraction": 5.5, "intBool": true, "intText": "5", "intHuge": 1e300,
        "doubleInt": 7, "doubleText": "7.5",
        "arrayMixed": ["a", 1], "arrayEmpty": [], "arrayNotArray": "a",
        "dataPlain": "aGk=", "dataBadBase64": {"$data": "*not base64*"}, "dataGood": {"$data": "aGk="},
        "null": null
    })");
    auto store = open();

    EXPECT_TRUE(store->boolValue(u"boolTrue"_s));
    EXPECT_TRUE(store->boolValue(u"boolOne"_s));
    EXPECT_FALSE(store->boolValue(u"boolZero"_s));
    EXPECT_FALSE(store->boolValue(u"boolText"_s));
    EXPECT_FALSE(store->boolValue(u"missing"_s));

    EXPECT_EQ(store->integerValue(u"intWhole"_s), 5);
    // A fraction makes the value unusable: 5.5 reads as 0, not as 5 cut short. The 5.0 above is
    // whole and accepted, while 1e300 below does not fit 64 bits.
    EXPECT_EQ(store->integerValue(u"intFraction"_s), 0);
    EXPECT_EQ(store->integerValue(u"intBool"_s), 1);
    EXPECT_EQ(store->integerValue(u"intText"_s), 0);
    EXPECT_EQ(store->integerValue(u"intHuge"_s), 0);

    EXPECT_EQ(store->doubleValue(u"doubleInt"_s), 7.0);
    EXPECT_EQ(store->doubleValue(u"doubleText"_s), 0.0);
    EXPECT_EQ(store->doubleValue(u"missing"_s), 0.0);

    // One element of the wrong type spoils the whole list; the "a" is not returned by itself. An
    // empty array, by contrast, is a present list with nothing in it.
    EXPECT_EQ(store->stringArrayValue(u"arrayMixed"_s), std::nullopt);
    EXPECT_EQ(store->stringArrayValue(u"arrayEmpty"_s), QStringList());
    EXPECT_EQ(store->stringArrayValue(u"arrayNotArray"_s), std::nullopt);

    // A bare string is not data even if it would decode, since the $data form is what marks it;
    // the same aGk= inside that object gives "hi".
    EXPECT_EQ(store->dataValue(u"dataPlain"_s), std::nullopt);
    EXPECT_EQ(store->dataValue(u"dataBadBase64"_s), std::nullopt);
    EXPECT_EQ(store->dataValue(u"dataGood"_s), QByteArray("hi"));

    EXPECT_TRUE(store->value(u"boolZero"_s).has_value());
    EXPECT_FALSE(store->value(u"null"_s).has_value());
    EXPECT_FALSE(store->value(u"missing"_s).has_value());

    // Writing another key keeps every value it could not use, untouched.
    store->setBool(u"other"_s, true);
    EXPECT_EQ(fileObject().value(u"intText"_s), QJsonValue(u"5"_s));
    EXPECT_EQ(fileObject().value(u"arrayMixed"_s).toArray().size(), 2);
}

TEST_F(PreferenceFile, IsPrivateAndReplacedAtomically)
{
    auto store = open();
    store->setInteger(u"warmthScore"_s, 3);
    struct stat fileStat
    {
    };
    struct stat dirStat
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(path()).constData(), &fileStat), 0);
    ASSERT_EQ(stat(QFile::encodeName(QFileInfo(path()).path()).constData(), &dirStat), 0);
    EXPECT_EQ(fileStat.st_mode & 0777, 0600u);
    EXPECT_EQ(dirStat.st_mode & 0777, 0700u);

    // In an atomic replacement the new file is complete before it takes the name, so both exist
    // for a moment and cannot share an inode number. An unchanged number would mean the old file
    // was rewritten.
    const ino_t before = fileStat.st_ino;
    store->setInteger(u"warmthScore"_s, 4);
    ASSERT_EQ(stat(QFile::encodeName(path()).constData(), &fileStat), 0);
    EXPECT_NE(fileStat.st_ino, before) << "the file is replaced, not rewritten in place";
    EXPECT_EQ(
        QDir(QFileInfo(path()).path()).entryList(QDir::Files), QStringList {u"preferences.json"_s});
}

TEST_F(PreferenceFile, AnnouncesOwnWritesOnceAndOnlyOnChange)
{
    auto store = open();
    QSignalSpy spy(store.get(), &PreferenceStore::changed);
    store->setInteger(u"warmthScore"_s, 2);
    store->setInteger(u"warmthScore"_s, 2);
    store->remove(u"warmthScore"_s);
    store->remove(u"warmthScore"_s);
    // Let the file watcher see our own writes: they must not echo as changes.
    eventually([] { return false; }, 100);
    // Four calls, two announcements: setting 2 again and removing an absent key change nothing.
    // ASSERT stops on a wrong count before at(0) could reach into an empty list.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"warmthScore"_s);
    EXPECT_FALSE(store->value(u"warmthScore"_s).has_value());
}

TEST_F(PreferenceFile, PicksUpAndAnnouncesEditsFromOutside)
{
    auto store = open();
    store->setInteger(u"warmthScore"_s, 1);
    store->setBool(u"tetherlingEnabled"_s, true);
    QSignalSpy spy(store.get(), &PreferenceStore::changed);

    // As another tool would: write a temporary file and rename it over ours.
    QFile temporary(path() + u".tmp"_s);
    ASSERT_TRUE(temporary.open(QIODevice::WriteOnly));
    temporary.write(R"({"warmthScore": 7, "tetherlingEnabled": true, "gracePeriodMinutes": 3})");
    temporary.close();
    // QFile::rename() refuses to replace an existing file, so ours is removed first and for a
    // moment nothing stands at the path.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(temporary.rename(path()));

    // warmthScore goes from 1 to 7 and gracePeriodMinutes is new; tetherlingEnabled is true before
    // and after, so it is not announced.
    ASSERT_TRUE(eventually([&] { return spy.count() == 2; }));
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 7);
    QStringList keys = {spy.at(0).at(0).toString(), spy.at(1).at(0).toString()};
    keys.sort();
    EXPECT_EQ(keys, (QStringList {u"gracePeriodMinutes"_s, u"warmthScore"_s}));

    // An in-place edit is seen too, and the watch survives the rename above.
    writeFile(R"({"warmthScore": -2})");
    ASSERT_TRUE(eventually([&] { return store->integerValue(u"warmthScore"_s) == -2; }));
    // A key missing from the edited file is gone from the store too, not kept from before.
    EXPECT_FALSE(store->boolValue(u"tetherlingEnabled"_s));
}

TEST_F(PreferenceFile, KeepsAnUnreadableFileBeforeReplacingIt)
{
    const QByteArray cases[] = {"not json at all", R"({"warmthScore": 4, "truncat)", "[1, 2]", ""};
    for (const QByteArray& bytes : cases) {
        // Clearing the last copy keeps each case on the plain .corrupt name; with one still there,
        // the next copy would get a numbered name.
        QFile::remove(path() + u".corrupt"_s);
        writeFile(bytes);
        auto store = open();
        EXPECT_EQ(store->integerValue(u"warmthScore"_s), 0) << bytes.constData();
        EXPECT_FALSE(QFile::exists(path() + u".corrupt"_s)) << "reading alone changes nothing";

        store->setInteger(u"warmthScore"_s, 1);
        EXPECT_EQ(readFile(path() + u".corrupt"_s), bytes);
        EXPECT_EQ(fileObject().value(u"warmthScore"_s).toInteger(), 1);
    }
}

TEST_F(PreferenceFile, AnUnwritableLocationKeepsValuesInMemoryAndDestroysNothing)
{
    // Where the folder should be stands a file: nothing can be written there, even as root.
    const QString folder = QFileInfo(path()).path();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("mine");
    blocker.close();

    auto store = open();
    // The save cannot succeed, yet the setter must still change the value in memory and leave the
    // blocking file's bytes alone.
    store->setInteger(u"warmthScore"_s, 5);
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 5);
    EXPECT_EQ(readFile(folder), QByteArray("mine"));
}

} // namespace
