// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "memory/PauseSchedule.h"

#include <QCommandLineParser>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Turns the program's arguments into one command, with its minutes or an error text. A single
// option table feeds the parser for both parse() and helpText(), so the accepted options and the
// printed help cannot drift apart. parse() rejects malformed input first, then lets help and
// version win, then insists on at most one option, and only then reads the value of pause. Nothing
// here prints or exits; the caller acts on the returned command.
struct OptionRow
{
    CommandLine::Command command;
    QStringList names;
    QString description;
    // Left empty, the option is a plain flag; a name, as for pause, makes the parser demand a
    // value.
    QString valueName {};
};

// Built once, on the first call. The order of the rows is also the order in which the help lists
// the options.
const std::vector<OptionRow>& optionTable()
{
    using Command = CommandLine::Command;
    static const std::vector<OptionRow> rows {
        {Command::settings, {QStringLiteral("settings")},
            QStringLiteral("Open the settings window of the running Tetherling (what starting it "
                           "again does), or start it with the settings open.")},
        {Command::quit, {QStringLiteral("quit")},
            QStringLiteral("Quit the running Tetherling. Does nothing when none runs.")},
        {Command::pause, {QStringLiteral("pause")},
            QStringLiteral("Stay quiet for MINUTES (1 to %1), then listen again by itself. Reaches "
                           "the running Tetherling, or the pause it finds when it starts.")
                .arg(PauseSchedule::maxMinutes),
            QStringLiteral("MINUTES")},
        {Command::resume, {QStringLiteral("resume")}, QStringLiteral("End a pause.")},
        {Command::help, {QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Show this help and exit.")},
        {Command::version, {QStringLiteral("version")},
            QStringLiteral("Show the version and exit.")},
    };
    return rows;
}

// The parser over the table. Qt's own --help-all and -v are left out: Qt's GUI options are
// not accepted here, and -v would read as --verbose to many.
void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Tetherling lives in the system tray and greets you when you come back to "
                       "your computer.\nStarted while it runs, it opens the running one's "
                       "settings."));
    for (const OptionRow& row : optionTable())
        parser.addOption(QCommandLineOption(row.names, row.description, row.valueName));
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // QCommandLineParser::parse() reports errors to the caller, where process() would print them
    // and end the program itself.
    if (!parser.parse(arguments))
        return {Command::usageError, parser.errorText()};
    // Checked before the options are looked at, so "--help extra" is a usage error and not a
    // request for help.
    if (!parser.positionalArguments().isEmpty())
        return {Command::usageError,
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())};

    // Help and version win over everything, so they never start or reach anything.
    std::vector<Command> given;
    // Asking for the first name is enough, since the parser treats the names of one option as
    // aliases: "--help" also sets "h". An option given twice still adds its command once, because
    // the loop runs over the table and not over the arguments.
    for (const OptionRow& row : optionTable()) {
        if (parser.isSet(row.names.first()))
            given.push_back(row.command);
    }
    // With both given, help is tried first and wins.
    for (const Command informational : {Command::help, Command::version}) {
        if (std::find(given.cbegin(), given.cend(), informational) != given.cend())
            return {informational, {}};
    }
    if (given.size() > 1)
        return {Command::usageError, QStringLiteral("Give one option at a time.")};
    // No option at all leaves the default command, launch.
    if (given.empty())
        return {};

    CommandLine result {given.front(), {}};
    if (result.command == Command::pause) {
        bool whole = false;
        result.minutes = parser.value(QStringLiteral("pause")).toLongLong(&whole);
        // "abc" and "1.5" fail the conversion, while 0 converts but falls below the range. In the
        // message the user's text is inserted last, so a "%1" inside it is not taken for a
        // placeholder.
        if (!whole || result.minutes < 1 || result.minutes > PauseSchedule::maxMinutes)
            return {Command::usageError,
                QStringLiteral("--pause takes whole minutes from 1 to %1, not '%2'.")
                    .arg(PauseSchedule::maxMinutes)
                    .arg(parser.value(QStringLiteral("pause")))};
    }
    return result;
}

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    QStringList arguments;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc)))
        arguments.append(QString::fromLocal8Bit(argument));
    return parse(arguments);
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    addOptions(parser);
    // The parser names the program after argv[0], or a placeholder before an application
    // object exists; users type `tetherling`.
    const QString help = parser.helpText();
    // Everything before the first line break is Qt's own usage line; the break itself is kept, so
    // the rest follows the replacement unchanged.
    const qsizetype endOfUsage = help.indexOf(u'\n');
    return QStringLiteral("Usage: tetherling [options]") + help.mid(endOfUsage);
}

QString CommandLine::versionText()
{
    // The literals are joined at compile time, so TETHERLING_VERSION has to be a macro that
    // expands to a quoted string.
    return QStringLiteral("tetherling " TETHERLING_VERSION);
}
