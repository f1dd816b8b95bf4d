// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/AutostartCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString programName = QStringLiteral("tetherling");

// The file a program of an Exec key runs: a bare name through the search path.
QString resolve(const QString& program, const QStringList& searchPath)
{
    if (program.isEmpty())
        return {};
    if (!program.contains(u'/'))
        return QStandardPaths::findExecutable(program, searchPath);
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

// Two paths name one file (through symlinks such as a merged /usr's /bin).
bool sameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// The value of a desktop file's string with its escapes (\s \n \t \r \\) undone.
QString unescapeStringValue(const QString& value)
{
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            plain += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            plain += u' ';
            break;
        case 'n':
            plain += u'\n';
            break;
        case 't':
            plain += u'\t';
            break;
        case 'r':
            plain += u'\r';
            break;
        default:
            plain += next;
        }
    }
    return plain;
}

// The first argument of an Exec value: a double-quoted one with its backslash escapes undone,
// or everything up to the first space.
QString firstArgument(const QString& exec)
{
    const QString value = exec.trimmed();
    if (!value.startsWith(u'"'))
        return value.section(u' ', 0, 0);
    QString argument;
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (value[i] == u'"')
            return argument;
        if (value[i] == u'\\' && i + 1 < value.size())
            ++i;
        argument += value[i];
    }
    return {}; // unterminated quote: no program
}

} // namespace

AutostartCommand::Paths AutostartCommand::standardPaths()
{
    return {QCoreApplication::applicationFilePath(),
        QStringLiteral(TETHERLING_INSTALLED_EXECUTABLE),
        qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)};
}

QString AutostartCommand::program(const Paths& paths)
{
    const bool installedExists = !resolve(paths.installed, {}).isEmpty();
    const QString target
        = installedExists || paths.running.isEmpty() ? paths.installed : paths.running;
    if (sameFile(QStandardPaths::findExecutable(programName, paths.searchPath), target))
        return programName;
    // The install path itself, not the file it may link to, so an upgrade keeps the entry right.
    return target;
}

bool AutostartCommand::isStale(const QString& execProgram, const Paths& paths)
{
    const QString started = resolve(execProgram, paths.searchPath);
    if (started.isEmpty())
        return true;
    return sameFile(paths.running, paths.installed) && !sameFile(started, paths.installed);
}

QString AutostartCommand::execProgram(const QByteArray& entryContents)
{
    bool inMainGroup = false;
    for (const QByteArray& rawLine : entryContents.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inMainGroup && equals > 0 && line.left(equals).trimmed() == u"Exec")
            return firstArgument(unescapeStringValue(line.mid(equals + 1)))
                .replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return {};
}
