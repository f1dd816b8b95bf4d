// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using Command = CommandLine::Command;

namespace {

struct ParseCase
{
    const char* name;
    QStringList arguments;
    Command expected;
};

class CommandLineParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParse, ReadsTheCommand)
{
    const CommandLine parsed
        = CommandLine::parse(QStringList {QStringLiteral("tetherling")} + GetParam().arguments);
    EXPECT_EQ(parsed.command, GetParam().expected);
    // Only a usage error carries a message, and it always does.
    EXPECT_EQ(parsed.error.isEmpty(), GetParam().expected != Command::usageError)
        << parsed.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineParse,
    testing::Values(ParseCase {"nothing", {}, Command::launch},
        ParseCase {"settings", {QStringLiteral("--settings")}, Command::settings},
        ParseCase {"quit", {QStringLiteral("--quit")}, Command::quit},
        ParseCase {"help", {QStringLiteral("--help")}, Command::help},
        ParseCase {"shortHelp", {QStringLiteral("-h")}, Command::help},
        ParseCase {"version", {QStringLiteral("--version")}, Command::version},
        // Asking for help or the version never also quits or opens anything.
        ParseCase {
            "helpBeatsQuit", {QStringLiteral("--quit"), QStringLiteral("--help")}, Command::help},
        ParseCase {"versionBeatsSettings",
            {QStringLiteral("--settings"), QStringLiteral("--version")}, Command::version},
        ParseCase {"unknownOption", {QStringLiteral("--bogus")}, Command::usageError},
        ParseCase {"unknownShortOption", {QStringLiteral("-x")}, Command::usageError},
        ParseCase {"qtsOwnOption", {QStringLiteral("-platform"), QStringLiteral("xcb")},
            Command::usageError},
        ParseCase {"strayArgument", {QStringLiteral("file.txt")}, Command::usageError},
        ParseCase {"twoCommands", {QStringLiteral("--settings"), QStringLiteral("--quit")},
            Command::usageError},
        ParseCase {"valueForAFlag", {QStringLiteral("--quit=now")}, Command::usageError}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(CommandLineText, HelpNamesTheProgramAndEveryOption)
{
    const QString help = CommandLine::helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: tetherling [options]")))
        << help.toStdString();
    for (const char* option : {"--settings", "--quit", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    EXPECT_EQ(CommandLine::versionText(), QStringLiteral("tetherling " TETHERLING_VERSION));
}

} // namespace
