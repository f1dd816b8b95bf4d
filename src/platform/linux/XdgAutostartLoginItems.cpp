// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/XdgAutostartLoginItems.h"

#include "platform/linux/LinuxLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Characters that force an Exec argument into double quotes.
const QString reservedInExec = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
// Characters that must be backslash-escaped inside those quotes.
const QString escapedInQuotes = QStringLiteral("\"`$\\");

// The escapes of a desktop-file string value, applied to the whole value after quoting.
QString escapeStringValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    // One pass over the input, so a backslash added for one character is not escaped again.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += u"\\\\";
            break;
        case '\n':
            escaped += u"\\n";
            break;
        case '\t':
            escaped += u"\\t";
            break;
        case '\r':
            escaped += u"\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Whether the entry's [Desktop Entry] group switches it off.
bool switchedOff(const QByteArray& contents)
{
    // Keys count only inside the main group: Hidden=true under another heading, such as a desktop
    // action's, changes nothing.
    bool inMainGroup = false;
    for (const QByteArray& rawLine : contents.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        // Splits at the first equals sign. A comment such as "#Hidden=true" gets the key "#Hidden"
        // and so matches nothing below.
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || equals < 0)
            continue;
        // Spaces around the equals sign are dropped, so "Hidden = true" matches too.
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true")
            || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return true;
    }
    return false;
}

} // namespace

XdgAutostartLoginItems::XdgAutostartLoginItems(QString autostartDirectory, QString executable)
    : m_directory(std::move(autostartDirectory))
    , m_executable(std::move(executable))
{
}

QString XdgAutostartLoginItems::standardAutostartDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart";
}

QString XdgAutostartLoginItems::standardExecutable()
{
    const QString installed = QStringLiteral(TETHERLING_INSTALLED_EXECUTABLE);
    const QString running = QCoreApplication::applicationFilePath();
    // Empty when there is no application object to ask.
    if (running.isEmpty())
        return installed;
    // The running path may be the install path seen through a symlink (/bin on a merged
    // /usr); the entry names the install path, which a package upgrade keeps.
    const QString canonicalInstalled = QFileInfo(installed).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist. Without this test, two missing
    // files would compare as the same program.
    if (!canonicalInstalled.isEmpty()
        && QFileInfo(running).canonicalFilePath() == canonicalInstalled)
        return installed;
    return running;
}

QString XdgAutostartLoginItems::entryPath() const
{
    return m_directory + u'/' + entryFileName;
}

QByteArray XdgAutostartLoginItems::entryContents() const
{
    // Quoting comes first and string escaping second, because a reader undoes them in the opposite
    // order. The path /opt/a\b gets quotes and two backslashes from execArgument(), then four from
    // escapeStringValue().
    const QString exec = escapeStringValue(execArgument(m_executable));
    // The single arg() call does not scan the inserted text again, so a "%%1" that comes from the
    // path stays as it is.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tetherling\n"
                          "Icon=org.tetherling.Tetherling\n"
                          "Exec=%1\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec)
        .toUtf8();
}

LoginItems::Status XdgAutostartLoginItems::status() const
{
    QFile entry(entryPath());
    // A missing entry is the normal unregistered case and stays silent; one that exists but cannot
    // be opened is logged, with the same result.
    if (!entry.open(QIODevice::ReadOnly)) {
        if (entry.exists())
            qCDebug(lcDesktop) << "cannot read" << entry.fileName() << entry.errorString();
        return Status::notRegistered;
    }
    // Only the switch-off keys are looked at, not Exec, so an entry that starts another program
    // also counts as enabled.
    return switchedOff(entry.readAll()) ? Status::notRegistered : Status::enabled;
}

LoginItems::Result XdgAutostartLoginItems::registerItem()
{
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(m_directory))
        return {QStringLiteral("cannot create %1").arg(m_directory)};
    // Writes go to a temporary file that commit() renames over the entry, so each early return
    // below leaves an existing entry as it was. Registering again rewrites the entry, which also
    // removes a switch-off key.
    QSaveFile entry(entryPath());
    if (!entry.open(QIODevice::WriteOnly))
        return {entry.errorString()};
    const QByteArray contents = entryContents();
    if (entry.write(contents) != contents.size()) {
        entry.cancelWriting();
        return {entry.errorString()};
    }
    if (!entry.commit())
        return {entry.errorString()};
    return {};
}

LoginItems::Result XdgAutostartLoginItems::unregisterItem()
{
    QFile entry(entryPath());
    // An entry that is already gone counts as success, so unregistering twice is no error.
    if (!entry.exists() || entry.remove())
        return {};
    return {entry.errorString()};
}

QString XdgAutostartLoginItems::execArgument(const QString& argument)
{
    // An empty argument needs quotes as well, or it would vanish from the command line.
    const bool needsQuotes = argument.isEmpty()
        || std::any_of(
            argument.cbegin(), argument.cend(), [](QChar c) { return reservedInExec.contains(c); });
    QString quoted;
    if (needsQuotes) {
        // For example, /opt/my $app becomes "/opt/my \$app": the space forces the quotes and the
        // dollar sign gets a backslash. A path with neither special character takes the other
        // branch unchanged.
        quoted += u'"';
        for (const QChar c : argument) {
            if (escapedInQuotes.contains(c))
                quoted += u'\\';
            quoted += c;
        }
        quoted += u'"';
    } else {
        quoted = argument;
    }
    // A literal percent sign would otherwise read as a field code.
    quoted.replace(u'%', QStringLiteral("%%"));
    // Percent signs are doubled in both branches, so /opt/50%/app gives /opt/50%%/app without
    // quotes.
    return quoted;
}

std::unique_ptr<LoginItems> createLoginItems()
{
    // Both paths are worked out once, here, and stay fixed for the object's lifetime.
    return std::make_unique<XdgAutostartLoginItems>(
        XdgAutostartLoginItems::standardAutostartDirectory(),
        XdgAutostartLoginItems::standardExecutable());
}
