// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file in bad weather: full disks, racing and unreadable outside edits,
// swapped folders, things that are not a file, loose permissions, killed writes.
#include "memory/FileSystem.h"
#include "memory/JsonFilePreferenceStore.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The real file system, except that writes fail while `full` is set, as on a full disk.
class FullDisk final : public FileSystem
{
public:
    // The error comes back as text and the real replace() is not called, so a refused write leaves
    // the disk as it was.
    QString replace(const QString& path, const QByteArray& contents) override
    {
        if (full)
            return u"cannot write: No space left on device"_s;
        return FileSystem::replace(path, contents);
    }
    bool full = false;
};

// lstat looks at a link itself, not at its target. A path that cannot be examined gives 0, which
// none of the expected modes equals.
mode_t modeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates and refills the same file, so it keeps its inode and mode, and a watcher may catch it
// empty in between. ASSERT_TRUE needs a void function and returns from this helper only, not from
// the calling test.
void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Each test gets its own temporary directory. The preference folder inside it is not made here, so
// a store has to create it unless the test does so first.
class PreferenceFileSafety : public testing::Test
{
protected:
    QString folder() const { return m_dir.filePath(u"tetherling"_s); }
    QString path() const { return folder() + u"/preferences.json"_s; }
    QJsonObject fileObject() const { return QJsonDocument::fromJson(contentsOf(path())).object(); }

    std::unique_ptr<JsonFilePreferenceStore> open(std::unique_ptr<FileSystem> files = {}) const
    {
        return std::make_unique<JsonFilePreferenceStore>(folder(), std::move(files));
    }

    // Ten keys of the kinds the app keeps.
    static void fill(PreferenceStore& store)
    {
        store.setBool(u"onboardingCompleted"_s, true);
        store.setBool(u"tetherlingEnabled"_s, true);
        store.setInteger(u"warmthScore"_s, 7);
        store.setInteger(u"gracePeriodMinutes"_s, 12);
        store.setInteger(u"sensitivityLevel"_s, 2);
        store.setDouble(u"lastSleepTimestamp"_s, 1750000000.5);
        store.setDouble(u"lastWakeTimestamp"_s, 1750000100.5);
        store.setStringArray(u"seenMessages_gettingNeedy"_s, {u"one"_s, u"two"_s});
        store.setData(u"relationshipHistory"_s, "[]");
        // Tests change this counter to force a write without touching a value that expectFilled()
        // checks.
        store.setInteger(u"round"_s, 0);
    }

    // Checks four keys whose values differ from what an absent key reads as (false, 0, no list),
    // so a store emptied by a bad read fails on each of them.
    static void expectFilled(const PreferenceStore& store, const char* when)
    {
        EXPECT_TRUE(store.boolValue(u"onboardingCompleted"_s)) << when;
        EXPECT_EQ(store.integerValue(u"warmthScore"_s), 7) << when;
        EXPECT_EQ(store.integerValue(u"gracePeriodMinutes"_s), 12) << when;
        EXPECT_EQ(store.stringArrayValue(u"seenMessages_gettingNeedy"_s),
            (QStringList {u"one"_s, u"two"_s}))
            << when;
    }

    QTemporaryDir m_dir;
};

TEST_F(PreferenceFileSafety, AFailedWriteLeavesTheFileAndTheValuesAndIsRetriedAtTheNextChange)
{
    auto disk = std::make_unique<FullDisk>();
    // The store takes over the unique_ptr, so this pointer is how the test still reaches the
    // switch. It is valid just as long as the store lives.
    FullDisk* fullDisk = disk.get();
    auto store = open(std::move(disk));
    fill(*store);
    const QByteArray before = contentsOf(path());
    QSignalSpy canSaveChanged(store.get(), &PreferenceStore::canSaveChanged);

    fullDisk->full = true;
    store->setInteger(u"warmthScore"_s, 8);
    // A second failure in a row sends no second signal: canSaveChanged marks the turn from working
    // to failing, not each failed write.
    store->setInteger(u"round"_s, 1);
    EXPECT_FALSE(store->canSave());
    EXPECT_EQ(canSaveChanged.count(), 1);
    EXPECT_EQ(contentsOf(path()), before);
    // Whatever the watcher reports meanwhile, memory keeps what the app set.
    eventually([] { return false; }, 200);
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 8);
    EXPECT_EQ(store->integerValue(u"round"_s), 1);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList {u"preferences.json"_s});

    fullDisk->full = false;
    // Changing a third key is enough to save the two missed ones, since the whole set of values
    // goes into the file: 8 and 1 appear along with the new flag.
    store->setBool(u"tetherlingEnabled"_s, false);
    EXPECT_TRUE(store->canSave());
    EXPECT_EQ(canSaveChanged.count(), 2);
    EXPECT_EQ(fileObject().value(u"warmthScore"_s).toInteger(), 8);
    EXPECT_EQ(fileObject().value(u"round"_s).toInteger(), 1);
    EXPECT_EQ(fileObject().size(), 10);
}

TEST_F(PreferenceFileSafety, ARealFullFileSystemLosesNothing)
{
    const QString mountPoint = m_dir.filePath(u"small"_s);
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << strerror(errno);
    // Declared before the store, this guard is destroyed after it, even when an ASSERT leaves the
    // test early. MNT_DETACH takes the mount out of the tree even if something still uses it.
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount {QFile::encodeName(mountPoint)};

    const QString preferences = mountPoint + u"/tetherling/preferences.json"_s;
    auto store = std::make_unique<JsonFilePreferenceStore>(mountPoint + u"/tetherling"_s);
    fill(*store);
    const QByteArray before = contentsOf(preferences);

    {
        QFile filler(mountPoint + u"/filler"_s);
        // Unbuffered, so each write goes straight to the file system and a short count shows at
        // once that it is full; 64 KiB holds at most 16 of these blocks.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
    }
    store->setInteger(u"warmthScore"_s, 9);
    EXPECT_FALSE(store->canSave());
    EXPECT_EQ(contentsOf(preferences), before);
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 9);

    ASSERT_TRUE(QFile::remove(mountPoint + u"/filler"_s));
    store->setInteger(u"round"_s, 2);
    EXPECT_TRUE(store->canSave());
    const QJsonObject after = QJsonDocument::fromJson(contentsOf(preferences)).object();
    EXPECT_EQ(after.value(u"warmthScore"_s).toInteger(), 9);
    EXPECT_EQ(after.size(), 10);
    store.reset();
}

TEST_F(PreferenceFileSafety, AnUnreadableOutsideWriteKeepsTheValuesAndEveryEarlierCopy)
{
    auto store = open();
    fill(*store);
    const QByteArray edits[] = {R"({"warmthScore": 3, "typo" )", ""};
    const QString copies[] = {path() + u".corrupt"_s, path() + u".corrupt.2"_s};
    for (int i = 0; i < 2; ++i) {
        // No setter is called here: the store has to notice the edit while eventually() waits, set
        // the bytes aside and write its own ten keys back. That gives the second round a whole
        // file to spoil again.
        writeInPlace(path(), edits[i]);
        ASSERT_TRUE(eventually([&] { return QFile::exists(copies[i]); }, 10'000)) << i;
        expectFilled(*store, "after an unreadable edit");
        EXPECT_EQ(fileObject().size(), 10) << "a complete file is written back";
    }
    EXPECT_EQ(contentsOf(copies[0]), edits[0]) << "the first copy survives the second";
    EXPECT_EQ(contentsOf(copies[1]), edits[1]);

    // Mended by hand, the file is read again.
    writeInPlace(path(), R"({"warmthScore": -4})");
    ASSERT_TRUE(eventually([&] { return store->integerValue(u"warmthScore"_s) == -4; }));
}

TEST_F(PreferenceFileSafety, AnInPlaceEditRacingOurWritesNeverEmptiesTheValues)
{
    auto store = open();
    fill(*store);
    QJsonObject outside = fileObject();
    std::atomic<bool> done = false;
    std::thread editor([&] {
        for (int round = 0; round < 30; ++round) {
            // An editor saving in place: truncate, pause, write.
            outside.insert(u"outsideRound"_s, round);
            // While the file is truncated the store may read it empty, or replace it. In the
            // second case this handle still points at the replaced file, so what is written next
            // does not show under the path.
            QFile file(path());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.flush();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                file.write(QJsonDocument(outside).toJson());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        done = true;
    });
    // processEvents() lets pending watcher reports in between two writes, so own saves and outside
    // edits interleave; the values must hold after each step.
    for (int round = 1; !done; ++round) {
        store->setInteger(u"round"_s, round);
        QCoreApplication::processEvents();
        expectFilled(*store, "while racing");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    editor.join();
    const qint64 lastRound = store->integerValue(u"round"_s);

    // Once things settle the file is complete again, whoever won the last round.
    ASSERT_TRUE(eventually(
        [&] {
            const QJsonObject file = fileObject();
            // At least ten, because the editor's outsideRound may have come in as an eleventh key;
            // warmthScore is 7 on both sides.
            return file.size() >= 10 && file.value(u"warmthScore"_s).toInteger() == 7;
        },
        10'000));
    expectFilled(*store, "after the race");
    EXPECT_EQ(store->integerValue(u"round"_s), lastRound);
}

TEST_F(PreferenceFileSafety, FollowsTheFolderByPathWhenItIsSwappedOrRecreated)
{
    auto store = open();
    fill(*store);

    // A backup restored by rename.
    const QString restored = m_dir.filePath(u"restored"_s);
    ASSERT_TRUE(QDir().mkpath(restored));
    writeInPlace(
        restored + u"/preferences.json"_s, R"({"warmthScore": -9, "onboardingCompleted": true})");
    // Renaming takes the folder away with its inode, so a watch tied to that inode would go on
    // looking at "old". The store must notice that another folder now has the path.
    ASSERT_TRUE(QDir().rename(folder(), m_dir.filePath(u"old"_s)));
    ASSERT_TRUE(QDir().rename(restored, folder()));
    ASSERT_TRUE(eventually([&] { return store->integerValue(u"warmthScore"_s) == -9; }));
    // Had the store kept its values from before the swap, this write would put warmthScore 7 over
    // the restored -9.
    store->setInteger(u"round"_s, 5);
    EXPECT_EQ(fileObject().value(u"warmthScore"_s).toInteger(), -9) << "the restored file stays";

    // Removed and made again, by a dotfiles tool.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeInPlace(path(), R"({"warmthScore": 4})");
    ASSERT_TRUE(eventually([&] { return store->integerValue(u"warmthScore"_s) == 4; }));
    // And edits inside the new folder keep being seen.
    writeInPlace(path(), R"({"warmthScore": 5})");
    ASSERT_TRUE(eventually([&] { return store->integerValue(u"warmthScore"_s) == 5; }));
}

TEST_F(PreferenceFileSafety, OpensOnlyARegularFileUnderTheLimitAndNeverWritesThroughALink)
{
    struct Row
    {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const QString target = m_dir.filePath(u"target.json"_s);
    const Row rows[] = {
        {"fifo",
            [](const QString& at) {
                // Opening a fifo to read normally blocks until a writer comes, so a store that
                // simply opened it would hang.
                ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
            }},
        {"symlinkToDevZero",
            [](const QString& at) { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, at)); }},
        {"folder", [](const QString& at) { ASSERT_TRUE(QDir().mkpath(at)); }},
        {"validButTwoMebibytes",
            [](const QString& at) {
                // The JSON is valid and the padding alone is 2 << 20 = 2097152 bytes, so size is
                // the ground for refusing it.
                writeInPlace(
                    at, R"({"warmthScore": 1, "pad": ")" + QByteArray(2 << 20, 'p') + "\"}");
            }},
    };
    for (const Row& row : rows) {
        // Starting from an empty folder ties the .corrupt entry checked below to this row.
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        row.make(path());
        auto store = open();
        EXPECT_FALSE(store->value(u"warmthScore"_s).has_value()) << row.name;
        store->setInteger(u"warmthScore"_s, 2);
        EXPECT_TRUE(store->canSave()) << row.name;
        EXPECT_EQ(fileObject().value(u"warmthScore"_s).toInteger(), 2) << row.name;
        EXPECT_EQ(modeOf(path()), 0600u) << row.name;
        // exists() follows links and says no for a dangling one, hence the second check.
        EXPECT_TRUE(QFileInfo::exists(path() + u".corrupt"_s)
            || QFileInfo(path() + u".corrupt"_s).isSymLink())
            << row.name << ": what stood there is kept aside";
    }

    // A symlink to a good file is read, and replaced rather than written through.
    QDir(folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeInPlace(target, R"({"warmthScore": 6})");
    ASSERT_TRUE(QFile::link(target, path()));
    auto store = open();
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 6);
    store->setInteger(u"warmthScore"_s, 3);
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(fileObject().value(u"warmthScore"_s).toInteger(), 3);
    EXPECT_EQ(contentsOf(target), QByteArray(R"({"warmthScore": 6})"));
}

TEST_F(PreferenceFileSafety, FoldersAre0700AndTheFile0600WhateverTheUmask)
{
    // With no umask bits set, the modes seen are the ones the store chose; a umask of 077 would
    // turn a careless 0777 folder into 0700 and hide it. The setting belongs to the whole process,
    // so the old value is kept to be put back.
    const mode_t previous = ::umask(0);
    const QString configHome = m_dir.filePath(u"missing-config"_s);
    {
        JsonFilePreferenceStore store(configHome + u"/tetherling"_s);
        store.setInteger(u"warmthScore"_s, 1);
    }
    EXPECT_EQ(modeOf(configHome), 0700u);
    EXPECT_EQ(modeOf(configHome + u"/tetherling"_s), 0700u);
    EXPECT_EQ(modeOf(configHome + u"/tetherling/preferences.json"_s), 0600u);

    // A folder left open to everyone is closed at start.
    ASSERT_EQ(::chmod(QFile::encodeName(configHome + u"/tetherling"_s).constData(), 0777), 0);
    // Opening alone must tighten the folder; no value is set before the check.
    JsonFilePreferenceStore reopened(configHome + u"/tetherling"_s);
    EXPECT_EQ(modeOf(configHome + u"/tetherling"_s), 0700u);
    ::umask(previous);
}

TEST_F(PreferenceFileSafety, AReadOnlyOrForeignFileIsKeptAndTheFailureReported)
{
    auto store = open();
    fill(*store);
    const QByteArray before = contentsOf(path());
    // Renaming over a file needs rights on the folder, not on the file, so a plain replace would
    // succeed here. The store has to respect the file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0400), 0);
    store->setInteger(u"warmthScore"_s, 1);
    EXPECT_FALSE(store->canSave());
    EXPECT_EQ(contentsOf(path()), before);
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 1);
    EXPECT_EQ(modeOf(path()), 0400u);

    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0600), 0);
    // Giving a file away takes root, so other users skip this part. Root could also overwrite the
    // file, so the refusal has to come from a look at its owner.
    if (::geteuid() == 0 && ::chown(QFile::encodeName(path()).constData(), 65534, 65534) == 0) {
        store->setInteger(u"warmthScore"_s, 2);
        EXPECT_FALSE(store->canSave()) << "another user's file is not ours to replace";
        EXPECT_EQ(contentsOf(path()), before);
    }
}

TEST_F(PreferenceFileSafety, LeftoversOfAKilledWriteAreRemovedAtStart)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeInPlace(path(), R"({"warmthScore": 2})");
    // This name and the .corrupt one below both extend preferences.json, but the half-written file
    // must go and the copy must stay. The clean-up has to tell them apart and leave unrelated
    // files alone.
    writeInPlace(path() + u".a1B2c3"_s, R"({"warmthSc)");
    writeInPlace(path() + u".corrupt"_s, "kept");
    writeInPlace(folder() + u"/notes.txt"_s, "not ours");
    auto store = open();
    QStringList files = QDir(folder()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files,
        (QStringList {u"notes.txt"_s, u"preferences.json"_s, u"preferences.json.corrupt"_s}));
    EXPECT_EQ(store->integerValue(u"warmthScore"_s), 2);
}

} // namespace
