// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Which program an autostart entry of ours starts, and whether an entry already written still
// starts the right one. The right one is the installed `tetherling` when there is one (a
// package upgrade keeps its path), else the binary running now (a build folder); it is named
// plainly `tetherling` when that is what PATH finds, so the entry reads as a desktop's own.
class AutostartCommand
{
public:
    // What the choice depends on, gathered once so tests can set each part.
    struct Paths
    {
        QString running; // this process's binary
        QString installed; // where the install puts the binary
        QStringList searchPath; // the folders of $PATH
    };

    // This process's paths.
    static Paths standardPaths();

    // The program for the Exec key: "tetherling", or an absolute path.
    static QString program(const Paths& paths);

    // Whether an entry starting `execProgram` (its Exec key's first argument) needs rewriting:
    // the program is gone, or the installed copy runs now and the entry starts another one.
    static bool isStale(const QString& execProgram, const Paths& paths);

    // The first argument of the Exec key of an entry's [Desktop Entry] group, unquoted;
    // empty when there is none.
    static QString execProgram(const QByteArray& entryContents);
};
