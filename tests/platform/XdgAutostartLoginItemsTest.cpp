// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/XdgAutostartLoginItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using Status = LoginItems::Status;

namespace {

// Opening with WriteOnly truncates, so a second call on the same path replaces the old contents.
// Parent folders are not created, so callers run mkpath first. A failed ASSERT_TRUE leaves only
// this helper: the failure is recorded, but the calling test goes on.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A missing or unreadable file gives the same empty array as an empty one, so tests that care
// whether a file exists ask QFile::exists instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class XdgAutostartTest : public testing::Test
{
protected:
    // Declaration order matters: `autostart` is built from `home`, and `items` from `autostart`.
    // Neither "config" nor "autostart" exists when a test begins, so registerItem() has to create
    // both levels itself.
    QTemporaryDir home;
    QString autostart = home.path() + u"/config/autostart"_s;
    XdgAutostartLoginItems items {autostart, u"/usr/bin/tetherling"_s};
};

TEST_F(XdgAutostartTest, RegisterWritesTheEntryAndUnregisterRemovesIt)
{
    EXPECT_EQ(items.status(), Status::notRegistered);
    ASSERT_TRUE(items.registerItem().ok());
    EXPECT_EQ(items.entryPath(), autostart + u"/org.tetherling.Tetherling.desktop"_s);
    EXPECT_EQ(items.status(), Status::enabled);

    // Splitting into whole lines makes contains() an exact match, so an Exec line with needless
    // quotes or trailing text would fail. Only the group header has a fixed position.
    const QList<QByteArray> lines = readFile(items.entryPath()).split('\n');
    EXPECT_EQ(lines.first(), "[Desktop Entry]");
    for (const char* line :
        {"Type=Application", "Name=Tetherling", "Icon=org.tetherling.Tetherling",
            "Exec=/usr/bin/tetherling", "X-GNOME-Autostart-enabled=true"})
        EXPECT_TRUE(lines.contains(line)) << line;
    // Written through a temporary file that is renamed into place: nothing else is left.
    EXPECT_EQ(QDir(autostart).entryList(QDir::Files | QDir::Hidden),
        QStringList {XdgAutostartLoginItems::entryFileName});

    // Registering again keeps it on.
    ASSERT_TRUE(items.registerItem().ok());
    EXPECT_EQ(items.status(), Status::enabled);

    ASSERT_TRUE(items.unregisterItem().ok());
    EXPECT_FALSE(QFile::exists(items.entryPath()));
    EXPECT_EQ(items.status(), Status::notRegistered);
    // Not registered: nothing to do, and no error.
    EXPECT_TRUE(items.unregisterItem().ok());
}

TEST_F(XdgAutostartTest, AnEntrySwitchedOffByTheDesktopCountsAsOff)
{
    // registerItem() is not called before the first write here, so the folder must be made by
    // hand.
    ASSERT_TRUE(QDir().mkpath(autostart));
    const QByteArray head = "[Desktop Entry]\nType=Application\nExec=/usr/bin/tetherling\n";
    struct Case
    {
        QByteArray extra;
        Status expected;
    };
    // The file exists in each round, so a status taken from mere existence would fail. The third
    // case puts spaces around the equals sign, and the last would read as off if the whole file
    // were searched for Hidden without regard to groups.
    for (const Case& entry : {Case {"Hidden=true\n", Status::notRegistered},
             Case {"X-GNOME-Autostart-enabled=false\n", Status::notRegistered},
             Case {"Hidden = true\n", Status::notRegistered},
             Case {"Hidden=false\nX-GNOME-Autostart-enabled=true\n", Status::enabled},
             // Keys of another group are not the entry's.
             Case {"[Desktop Action quit]\nHidden=true\n", Status::enabled}}) {
        writeFile(items.entryPath(), head + entry.extra);
        EXPECT_EQ(items.status(), entry.expected) << entry.extra.constData();
    }

    // Turning it on again replaces the switched-off entry.
    writeFile(items.entryPath(), head + "Hidden=true\n");
    ASSERT_TRUE(items.registerItem().ok());
    EXPECT_EQ(items.status(), Status::enabled);
}

TEST_F(XdgAutostartTest, ARefusedWriteIsAnErrorAndChangesNothing)
{
    // The autostart folder's place is taken by a file.
    writeFile(home.path() + u"/config"_s, "not a folder");
    // With "config" a regular file, "config/autostart" cannot be created, so registration fails
    // before there is any entry to write.
    const LoginItems::Result result = items.registerItem();
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(items.status(), Status::notRegistered);
    // Reading the blocking file back shows that it was not removed or overwritten to make room for
    // the folder.
    EXPECT_EQ(readFile(home.path() + u"/config"_s), "not a folder");
}

TEST(XdgAutostartExec, QuotesByTheDesktopEntryRules)
{
    // A path without reserved characters stays bare. The next case gains quotes because of its
    // space alone.
    EXPECT_EQ(
        XdgAutostartLoginItems::execArgument(u"/usr/bin/tetherling"_s), u"/usr/bin/tetherling"_s);
    EXPECT_EQ(XdgAutostartLoginItems::execArgument(u"/opt/My Apps/tetherling"_s),
        u"\"/opt/My Apps/tetherling\""_s);
    // Without the C++ escapes the input is /a/$x `y` "z"\/t. The dollar sign, each backtick, each
    // double quote and the backslash gain one backslash inside the surrounding quotes.
    EXPECT_EQ(XdgAutostartLoginItems::execArgument(u"/a/$x `y` \"z\"\\/t"_s),
        u"\"/a/\\$x \\`y\\` \\\"z\\\"\\\\/t\""_s);
    // A single percent sign would begin a field code, so it is doubled. It does not call for
    // quotes by itself.
    EXPECT_EQ(XdgAutostartLoginItems::execArgument(u"/opt/100%/t"_s), u"/opt/100%%/t"_s);
}

// The entry as GNOME's session reads and starts it (GLib's desktop-file loader).
TEST(XdgAutostartEntry, TheDesktopStartsTheBinaryAtAnAwkwardPath)
{
    QTemporaryDir root;
    // No percent sign: GLib looks for the binary before it turns "%%" back into "%".
    const QString folder = root.path() + u"/Tether Apps/it's \"quoted\" $HOME back\\slash"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString executable = folder + u"/tetherling"_s;
    const QString marker = root.path() + u"/started"_s;
    // The script writes its own $0 without a newline, so the marker can be compared with the path
    // as it is. The marker lies directly under `root` because the apostrophe in `folder` would end
    // the shell's single quotes.
    writeFile(executable, "#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + "'\n");
    // A file made by QFile has no execute bit, and without it the entry's program could not be
    // started.
    QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    XdgAutostartLoginItems items(root.path() + u"/autostart"_s, executable);
    ASSERT_TRUE(items.registerItem().ok());

    QProcess reader;
    reader.start(u"/usr/bin/python3"_s,
        {QStringLiteral(TETHERLING_READ_AUTOSTART), items.entryPath(), marker});
    ASSERT_TRUE(reader.waitForFinished(20'000));
    // Exit code 77 is taken as missing bindings and must be tested before the check for 0, or a
    // skip would count as a failure.
    if (reader.exitCode() == 77)
        GTEST_SKIP() << "GLib's Python bindings are not installed";
    const QString output = QString::fromUtf8(reader.readAllStandardOutput());
    ASSERT_EQ(reader.exitCode(), 0)
        << output.toStdString() << reader.readAllStandardError().toStdString();

    const QStringList fields = output.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(fields.contains(u"name=Tetherling"_s)) << output.toStdString();
    EXPECT_TRUE(fields.contains(u"hidden=false"_s));
    EXPECT_TRUE(fields.contains(u"autostart=true"_s));
    EXPECT_TRUE(fields.contains(u"icon=org.tetherling.Tetherling"_s));
    // Started from the entry, the program runs as the very path registered.
    ASSERT_TRUE(fields.contains(u"started=yes"_s)) << output.toStdString();
    EXPECT_EQ(QString::fromUtf8(readFile(marker)), executable);
}

TEST(XdgAutostartEntry, StandardPlacesFollowTheEnvironment)
{
    // The test session points XDG_CONFIG_HOME at a temporary folder.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        GTEST_SKIP() << "XDG_CONFIG_HOME is not set";
    EXPECT_EQ(XdgAutostartLoginItems::standardAutostartDirectory(), configHome + u"/autostart"_s);
}

} // namespace

namespace {

// The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A failed stat
// gives 0, which matches none of the expected modes.
mode_t modeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST_F(XdgAutostartTest, TheEntryIsPrivateWhateverTheUmask)
{
    // A zero umask filters nothing, so the modes seen below are those the code itself asked for.
    // Under 077, a file requested as 0666 would come out as 0600 and hide the difference.
    const mode_t previous = ::umask(0);
    ASSERT_TRUE(items.registerItem().ok());
    ::umask(previous);
    EXPECT_EQ(modeOf(items.entryPath()), 0600u);
    EXPECT_EQ(modeOf(autostart), 0700u);
    EXPECT_EQ(modeOf(home.path() + u"/config"_s), 0700u);

    // An autostart folder anyone may write to loses that right; reading stays as it was.
    ASSERT_EQ(::chmod(QFile::encodeName(autostart).constData(), 0777), 0);
    // The folder already exists this time, so its mode must be changed rather than set at
    // creation: 0777 without the write bits for group and others is 0755.
    ASSERT_TRUE(items.registerItem().ok());
    EXPECT_EQ(modeOf(autostart), 0755u);
}

TEST_F(XdgAutostartTest, AnEmptyOrStrangeEntryIsNotOnAndAFailedWriteSaysSo)
{
    ASSERT_TRUE(QDir().mkpath(autostart));
    writeFile(items.entryPath(), "");
    EXPECT_EQ(items.status(), Status::notRegistered) << "an empty file starts nothing";
    QFile::remove(items.entryPath());
    // mkfifo needs a free path, hence the removal above. Opening a FIFO for reading normally
    // blocks until a writer comes, so a status() that did so would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(items.entryPath()).constData(), 0600), 0);
    EXPECT_EQ(items.status(), Status::notRegistered) << "a FIFO is not read, nor waited for";
    QFile::remove(items.entryPath());

    // A full disk: the failure is reported, and no half entry is left.
    const QString small = home.path() + u"/small"_s;
    ASSERT_TRUE(QDir().mkpath(small));
    // Mounting needs privileges, so the test is skipped where they are lacking, after the checks
    // above have run. The 16k limit is four blocks of 4096 bytes.
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << strerror(errno);
    // The destructor unmounts on any return from here on, a failed ASSERT included, and before the
    // fixture removes `home`. MNT_DETACH lets it work even while something still uses the mount.
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount {QFile::encodeName(small)};
    XdgAutostartLoginItems full(small + u"/autostart"_s, u"/usr/bin/tetherling"_s);
    // Made before the disk is filled, so the failure comes from writing the entry and not from
    // creating its folder.
    ASSERT_TRUE(QDir().mkpath(small + u"/autostart"_s));
    {
        QFile filler(small + u"/filler"_s);
        // Unbuffered, so a full disk shows at once as a short or failed write, which ends the
        // loop. A buffered file could accept blocks that never reach the disk.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
    }
    EXPECT_FALSE(full.registerItem().ok());
    EXPECT_EQ(full.status(), Status::notRegistered);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(small + u"/autostart"_s).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
