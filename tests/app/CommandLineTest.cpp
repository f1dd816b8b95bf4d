// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using Command = CommandLine::Command;

namespace {

// One row of the parse table. The name becomes part of the test's name, so each row needs its own,
// made of letters and digits.
struct ParseCase
{
    const char* name;
    QStringList arguments; // after the program's name
    Command command;
    // Rows that don't pause leave this out, so they also check that the minutes stay 0. That
    // includes "HelpWinsOverPause", where a valid 5 was given on the command line and must not
    // come through.
    qint64 minutes = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. A failing row is then reported by its name instead of as a dump of bytes.
void PrintTo(const ParseCase& parse, std::ostream* out)
{
    *out << parse.name;
}

class CommandLineParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParse, ReadsWhatTheUserAskedFor)
{
    // The list starts with the program's name, as argv does; the rows hold just what follows it.
    const CommandLine commandLine
        = CommandLine::parse(QStringList {QStringLiteral("tetherling")} + GetParam().arguments);
    EXPECT_EQ(commandLine.command, GetParam().command) << qPrintable(commandLine.error);
    EXPECT_EQ(commandLine.minutes, GetParam().minutes);
    // The error text and the command must agree in both directions: a usageError needs a text, and
    // every other command must leave it empty.
    EXPECT_EQ(commandLine.error.isEmpty(), GetParam().command != Command::usageError);
}

const QString pause = QStringLiteral("--pause");

// The pause rows mark the range of accepted minutes. 525600 is 365 * 24 * 60 and passes, while
// 525601 is one too many; 0, -5, 1.5 and a word are refused rather than rounded or clamped. Both
// spellings, "--pause 30" and "--pause=90", give a number. Two commands together are an error
// unless one of them is help or version, which wins.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineParse,
    testing::Values(ParseCase {"Nothing", {}, Command::launch},
        ParseCase {"Settings", {QStringLiteral("--settings")}, Command::settings},
        ParseCase {"Quit", {QStringLiteral("--quit")}, Command::quit},
        ParseCase {"Help", {QStringLiteral("--help")}, Command::help},
        ParseCase {"ShortHelp", {QStringLiteral("-h")}, Command::help},
        // Asking for help or the version never also quits or opens anything.
        ParseCase {
            "HelpBeatsQuit", {QStringLiteral("--quit"), QStringLiteral("--help")}, Command::help},
        ParseCase {"VersionBeatsSettings",
            {QStringLiteral("--settings"), QStringLiteral("--version")}, Command::version},
        ParseCase {"UnknownShortOption", {QStringLiteral("-x")}, Command::usageError},
        ParseCase {"QtsOwnOption", {QStringLiteral("-platform"), QStringLiteral("xcb")},
            Command::usageError},
        ParseCase {"TwoCommands", {QStringLiteral("--settings"), QStringLiteral("--quit")},
            Command::usageError},
        ParseCase {"ValueForAFlag", {QStringLiteral("--quit=now")}, Command::usageError},
        ParseCase {"PauseHalfAnHour", {pause, QStringLiteral("30")}, Command::pause, 30},
        ParseCase {"PauseWithEquals", {QStringLiteral("--pause=90")}, Command::pause, 90},
        ParseCase {"PauseAYear", {pause, QStringLiteral("525600")}, Command::pause, 525'600},
        ParseCase {"PauseBeyondAYear", {pause, QStringLiteral("525601")}, Command::usageError},
        ParseCase {"PauseZero", {pause, QStringLiteral("0")}, Command::usageError},
        ParseCase {"PauseNegative", {pause, QStringLiteral("-5")}, Command::usageError},
        ParseCase {"PauseFraction", {pause, QStringLiteral("1.5")}, Command::usageError},
        ParseCase {"PauseWords", {pause, QStringLiteral("soon")}, Command::usageError},
        ParseCase {"PauseWithoutMinutes", {pause}, Command::usageError},
        ParseCase {"Resume", {QStringLiteral("--resume")}, Command::resume},
        ParseCase {"PauseAndResume", {pause, QStringLiteral("5"), QStringLiteral("--resume")},
            Command::usageError},
        ParseCase {"HelpWinsOverPause", {pause, QStringLiteral("5"), QStringLiteral("--help")},
            Command::help},
        ParseCase {"Version", {QStringLiteral("--version")}, Command::version},
        ParseCase {"UnknownOption", {QStringLiteral("--louder")}, Command::usageError},
        ParseCase {"StrayArgument", {QStringLiteral("now")}, Command::usageError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, NamesTheProgramAndEveryOption)
{
    const QString help = CommandLine::helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: tetherling [options]")))
        << help.toStdString();
    // Each entry is looked for as a plain substring, so the placeholder after --pause has to be
    // spelled exactly like this in the help.
    for (const char* option :
        {"--settings", "--quit", "--pause <MINUTES>", "--resume", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // The macro is a string literal joined to the text at compile time, so the expectation follows
    // the version this test was built with.
    EXPECT_EQ(CommandLine::versionText(), QStringLiteral("tetherling " TETHERLING_VERSION));
}

} // namespace
