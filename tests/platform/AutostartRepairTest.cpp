// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/AutostartRepair.h"

#include "platform/linux/AutostartCommand.h"
#include "platform/linux/XdgAutostartLoginItems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A folder with an installed copy in usr/bin, a build-folder copy in build, and one in a
// folder whose name needs quoting; `@` in a case's strings stands for the folder.
class Copies
{
public:
    // The build and odd place copies exist in every case. Without an install, usr/bin/tetherling
    // is simply absent.
    explicit Copies(bool installed)
    {
        if (installed)
            makeProgram(u"usr/bin"_s);
        makeProgram(u"build"_s);
        makeProgram(u"odd place"_s);
    }

    // Works on a copy because QString::replace changes the string in place. With the folder at
    // /tmp/x, "@/build" becomes "/tmp/x/build", and text without the mark passes through
    // unchanged.
    QString expand(const QString& text) const { return QString(text).replace(u'@', dir.path()); }
    QString autostart() const { return dir.path() + u"/autostart"_s; }

    // The installed path is filled in even when no copy was made there, so the code under test has
    // to find out for itself whether it exists.
    AutostartCommand::Paths paths(const QString& running, const QStringList& searchPath) const
    {
        QStringList folders;
        for (const QString& folder : searchPath)
            folders << expand(folder);
        return {expand(running), expand(u"@/usr/bin/tetherling"_s), folders};
    }

private:
    void makeProgram(const QString& folder)
    {
        QDir(dir.path()).mkpath(folder);
        QFile program(dir.path() + u'/' + folder + u"/tetherling"_s);
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        // Without the execute bit the file would not count as a runnable program in a path search.
        program.setPermissions(program.permissions() | QFile::ExeOwner);
    }

    // Deletes the whole tree on destruction, so a Copies object must outlive any use of the paths
    // it hands out.
    QTemporaryDir dir;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker tells an absent file from an empty one, which readAll alone would not.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// One row of program selection. The strings are unexpanded; running is the copy that was started,
// and searchPath stands in for PATH, in order.
struct ProgramCase
{
    const char* name;
    bool installed;
    QString running;
    QStringList searchPath;
    QString expected;
};

void PrintTo(const ProgramCase& row, std::ostream* out)
{
    *out << row.name;
}

class AutostartProgram : public testing::TestWithParam<ProgramCase>
{
};

TEST_P(AutostartProgram, NamesTheInstalledCopyPlainlyWhenPathFindsIt)
{
    const ProgramCase& row = GetParam();
    const Copies copies(row.installed);
    EXPECT_EQ(AutostartCommand::program(copies.paths(row.running, row.searchPath)),
        copies.expand(row.expected));
}

// The bare name is right only when the first match on the search path is the installed copy. With
// build ahead of usr/bin the bare name would start the build, so the absolute path is expected.
// With nothing installed, the running program's own path is what remains.
INSTANTIATE_TEST_SUITE_P(Cases, AutostartProgram,
    testing::Values(ProgramCase {"installedInPath", true, u"@/usr/bin/tetherling"_s,
                        {u"@/usr/bin"_s}, u"tetherling"_s},
        // A build-folder run still registers the installed copy, which outlives the build.
        ProgramCase {"buildRunWithAnInstall", true, u"@/build/tetherling"_s, {u"@/usr/bin"_s},
            u"tetherling"_s},
        ProgramCase {"installedNotInPath", true, u"@/usr/bin/tetherling"_s, {u"@/build"_s},
            u"@/usr/bin/tetherling"_s},
        ProgramCase {"pathFindsAnotherCopyFirst", true, u"@/usr/bin/tetherling"_s,
            {u"@/build"_s, u"@/usr/bin"_s}, u"@/usr/bin/tetherling"_s},
        ProgramCase {"nothingInstalled", false, u"@/build/tetherling"_s, {u"@/usr/bin"_s},
            u"@/build/tetherling"_s}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// One row of entry repair: the surroundings, the entry's text beforehand, and what should become
// of it. The execAfter value is read only when rewritten is true.
struct RepairCase
{
    const char* name;
    bool installed;
    QString running;
    QStringList searchPath;
    QByteArray entry; // empty: no entry
    bool rewritten;
    QByteArray execAfter; // the Exec line afterwards
};

void PrintTo(const RepairCase& row, std::ostream* out)
{
    *out << row.name;
}

class AutostartRepair : public testing::TestWithParam<RepairCase>
{
};

TEST_P(AutostartRepair, RewritesOnlyAnEntryThatStartsTheWrongProgram)
{
    const RepairCase& row = GetParam();
    const Copies copies(row.installed);
    const QString path = copies.autostart() + u'/' + XdgAutostartLoginItems::entryFileName;
    // The expanded bytes are kept so that an entry meant to be left alone can be compared exactly.
    const QByteArray before = copies.expand(QString::fromUtf8(row.entry)).toUtf8();
    // Rows without an entry do not get the autostart folder either, so the repair also has to cope
    // with its absence.
    if (!row.entry.isEmpty()) {
        QDir().mkpath(copies.autostart());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    // The return value reports whether the file was rewritten; the checks below confirm that the
    // disk agrees.
    EXPECT_EQ(repairAutostartEntry(copies.autostart(), copies.paths(row.running, row.searchPath)),
        row.rewritten);

    const QByteArray after = readFile(path);
    if (row.entry.isEmpty()) {
        EXPECT_EQ(after, "(missing)") << "an entry was created";
    } else if (!row.rewritten) {
        // The whole file must match, so even a harmless reformatting of a correct entry fails.
        EXPECT_EQ(after, before);
    } else {
        // Splitting into lines demands the exact Exec line. A plain substring search would also
        // accept "Exec=tetherling" with something after it.
        EXPECT_TRUE(
            after.split('\n').contains(copies.expand(QString::fromUtf8(row.execAfter)).toUtf8()))
            << after.toStdString();
        // None of the input entries has this key, so finding it shows that the rewrite did more
        // than swap the Exec line.
        EXPECT_TRUE(after.contains("X-GNOME-Autostart-enabled=true"));
    }
}

// Has no Exec line, so the rows append their own and noExecKey uses it as it stands.
const QByteArray head = "[Desktop Entry]\nType=Application\nName=Tetherling\n";

// An entry is replaced when its program is gone, when a bare name no longer resolves, or when the
// installed copy runs and finds another copy registered. In anotherCopy the build program does
// exist, yet the entry changes; in buildRunKeepsTheInstalledEntry the roles are swapped and it
// stays. Hidden=true wins over a stale path, so repair never switches autostart back on.
INSTANTIATE_TEST_SUITE_P(Cases, AutostartRepair,
    testing::Values(RepairCase {"stalePath", true, u"@/usr/bin/tetherling"_s, {u"@/usr/bin"_s},
                        head + "Exec=@/gone/tetherling\n", true, "Exec=tetherling"},
        RepairCase {"bareNameNoLongerInPath", true, u"@/usr/bin/tetherling"_s, {u"@/nowhere"_s},
            head + "Exec=tetherling\n", true, "Exec=@/usr/bin/tetherling"},
        RepairCase {"anotherCopy", true, u"@/usr/bin/tetherling"_s, {u"@/usr/bin"_s},
            head + "Exec=@/build/tetherling\n", true, "Exec=tetherling"},
        RepairCase {"missingBinaryOfABuild", false, u"@/build/tetherling"_s, {},
            head + "Exec=@/deleted-build/tetherling\n", true, "Exec=@/build/tetherling"},
        RepairCase {"rightAndPlain", true, u"@/usr/bin/tetherling"_s, {u"@/usr/bin"_s},
            head + "Exec=tetherling\n", false, {}},
        RepairCase {"rightAndAbsolute", true, u"@/usr/bin/tetherling"_s, {},
            head + "Exec=@/usr/bin/tetherling\n", false, {}},
        // A developer's run from a build folder leaves a working entry alone.
        RepairCase {"buildRunKeepsTheInstalledEntry", true, u"@/build/tetherling"_s, {},
            head + "Exec=@/usr/bin/tetherling\n", false, {}},
        RepairCase {"buildRunKeepsItsOwnEntry", false, u"@/build/tetherling"_s, {},
            head + "Exec=@/build/tetherling\n", false, {}},
        RepairCase {"quotedPathThatExists", false, u"@/odd place/tetherling"_s, {},
            head + "Exec=\"@/odd place/tetherling\"\n", false, {}},
        RepairCase {"switchedOffStaysOff", true, u"@/usr/bin/tetherling"_s, {u"@/usr/bin"_s},
            head + "Exec=@/gone/tetherling\nHidden=true\n", false, {}},
        RepairCase {"noEntryIsNotCreated", true, u"@/usr/bin/tetherling"_s, {u"@/usr/bin"_s}, {},
            false, {}},
        RepairCase {"noExecKey", true, u"@/usr/bin/tetherling"_s, {u"@/usr/bin"_s}, head, true,
            "Exec=tetherling"}),
    [](const testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

TEST(AutostartExec, ReadsTheProgramAsTheEntryQuotedIt)
{
    struct Case
    {
        QByteArray entry;
        QString program;
    };
    // The second row passes through two rounds of unescaping. The file holds six backslashes
    // before $x; the string rules halve them to three, then the quoting rules turn the first pair
    // into one backslash and the last with the dollar into a plain $. A doubled percent sign
    // becomes one, Exec in another group is ignored, and an unterminated quote or a missing key
    // gives an empty result.
    for (const Case& row : {Case {"[Desktop Entry]\nExec=tetherling --settings\n", u"tetherling"_s},
             Case {"[Desktop Entry]\nExec=\"/a b/te\\\\\\\\\\\\$x\" --x\n", u"/a b/te\\$x"_s},
             Case {"[Desktop Entry]\nExec=/opt/100%%/tetherling\n", u"/opt/100%/tetherling"_s},
             Case {"[Desktop Action quit]\nExec=other\n[Desktop Entry]\nExec=mine\n", u"mine"_s},
             Case {"[Desktop Entry]\nExec=\"/unterminated\n", QString()},
             Case {"[Desktop Entry]\nName=x\n", QString()}})
        EXPECT_EQ(AutostartCommand::execProgram(row.entry), row.program) << row.entry.toStdString();
}

TEST(AutostartExec, ReadsBackWhatTheEntryWrites)
{
    // Writer and reader must undo each other exactly, so a change to the escaping in one needs the
    // same change in the other. The names cover a space, a percent sign, and the quote, dollar,
    // backtick and backslash that need escaping inside quotes.
    for (const QString& program : {u"/usr/bin/tetherling"_s,
             u"/home/me/my builds/100%/tetherling"_s, u"/tmp/we\"ird$`\\name/tetherling"_s}) {
        const XdgAutostartLoginItems items(u"/unused"_s, program);
        EXPECT_EQ(AutostartCommand::execProgram(items.entryContents()), program);
    }
}

} // namespace
