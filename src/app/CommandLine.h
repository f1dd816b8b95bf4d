// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What one start of `tetherling` was asked to do, read from its arguments before any
// application object exists, so that --help and --version need no display and never reach
// the running instance. To add an option: a Command for it, a row in the option table of
// CommandLine.cpp, and its case where main() acts on the command.
class CommandLine
{
public:
    enum class Command {
        launch, // no option: start, or bring the running instance forward
        settings, // open the settings (of the running instance, if there is one)
        quit, // ask the running instance to quit
        pause, // pause the running instance (or the stored pause) for `minutes`
        resume, // end a pause
        help, // print usage and exit
        version, // print the version and exit
        usageError, // print `error` and the usage, exit with `usageErrorExitCode`
    };

    static constexpr int usageErrorExitCode = 2;

    Command command = Command::launch;
    QString error;
    // For `pause`: whole minutes, 1 to a year's worth.
    qint64 minutes = 0;

    // `arguments` as argv gives them, the program's name first.
    static CommandLine parse(const QStringList& arguments);
    static CommandLine parse(int argc, const char* const* argv);

    // The usage text --help prints: options, and what a plain start does.
    static QString helpText();
    // "tetherling 1.0.0".
    static QString versionText();
};
