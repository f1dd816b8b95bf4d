// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateSessionBuses.h"

#include "support/Eventually.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Runs a private system bus and session bus as dbus-daemon processes with sockets in a temporary
// directory, and starts Python services on them. The constructor brings up both daemons, and the
// result is kept for isUp(). Services are started with both addresses in their environment and are
// then watched and called over one lasting driver connection per bus, while connect() opens a
// fresh connection each time. The destructor takes things down in the reverse of their dependence:
// connections, then services, then daemons.
const char* typeName(PrivateSessionBuses::Bus bus)
{
    return bus == PrivateSessionBuses::Bus::system ? "system" : "session";
}

// Shared by all instances, because Qt keeps connection names for the whole process and a repeated
// name would return the earlier connection.
int connectionCounter = 0;

void stopProcess(QProcess& process)
{
    // A process already stopped returns at once, so the destructor can pass over one that
    // stopMock() has ended.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

PrivateSessionBuses::PrivateSessionBuses()
{
    // Stops at the first failure: without a directory no daemon is started, and without the system
    // bus no session bus.
    m_up = m_dir.isValid() && startDaemon(Bus::system) && startDaemon(Bus::session);
}

PrivateSessionBuses::~PrivateSessionBuses()
{
    for (const QString& name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    for (auto& mock : m_mocks)
        stopProcess(*mock);
    for (auto& process : m_processes)
        stopProcess(*process);
}

QString PrivateSessionBuses::address(Bus bus) const
{
    // Must name the same file as `socket` in startDaemon(), which the daemon is told to listen on.
    return u"unix:path="_s + m_dir.filePath(QString::fromUtf8(typeName(bus)) + u"_bus"_s);
}

bool PrivateSessionBuses::startDaemon(Bus bus)
{
    const QString type = QString::fromUtf8(typeName(bus));
    const QString socket = m_dir.filePath(type + u"_bus"_s);
    const QString configPath = m_dir.filePath(type + u".conf"_s);
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    QFile configTemplate(QStringLiteral(TETHERLING_TEST_BUS_CONFIG));
    if (!configTemplate.open(QIODevice::ReadOnly))
        return false;
    config.write(QString::fromUtf8(configTemplate.readAll())
                     .replace(u"@TYPE@"_s, type)
                     .replace(u"@PATH@"_s, socket)
                     .toUtf8());
    // Closing writes out the buffered text before the daemon reads the file.
    config.close();
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    // With --nofork the daemon stays this object's child, so that stopping the QProcess stops the
    // daemon.
    process->start(
        u"dbus-daemon"_s, {u"--config-file="_s + configPath, u"--nofork"_s, u"--nopidfile"_s});
    if (!process->waitForStarted(3000))
        return false;
    // Handed over before the wait, so the destructor also stops a daemon that never answers.
    m_processes.push_back(std::move(process));
    // The socket appears a moment before the daemon answers on it, and a named connection that
    // failed once stays failed: wait until a throwaway connection gets through.
    return eventually(
        [&] {
            if (!QFileInfo::exists(socket))
                return false;
            const QString probe = u"probe-"_s + QString::fromUtf8(typeName(bus));
            const bool connected = QDBusConnection::connectToBus(address(bus), probe).isConnected();
            // Dropped after each try, as the next one uses the same name and would otherwise get
            // the failed connection back.
            QDBusConnection::disconnectFromBus(probe);
            return connected;
        },
        5000);
}

QDBusConnection PrivateSessionBuses::connect(Bus bus, const QString& name)
{
    const QString unique = name + u"-"_s + QString::number(++connectionCounter);
    m_connections.append(unique);
    return QDBusConnection::connectToBus(address(bus), unique);
}

QDBusConnection PrivateSessionBuses::driver(Bus bus)
{
    // The object's address keeps the drivers of two instances apart.
    const QString name = u"test-driver-"_s + QString::fromUtf8(typeName(bus)) + u"-"_s
        + QString::number(reinterpret_cast<quintptr>(this));
    if (!m_connections.contains(name)) {
        m_connections.append(name);
        return QDBusConnection::connectToBus(address(bus), name);
    }
    return QDBusConnection(name);
}

int PrivateSessionBuses::startMock(Bus bus, const QString& service, const QStringList& arguments)
{
    QStringList all {u"-m"_s, u"dbusmock"_s, bus == Bus::system ? u"--system"_s : u"--session"_s};
    return startPython(bus, service, all + arguments);
}

int PrivateSessionBuses::startScript(Bus bus, const QString& service, const QStringList& arguments)
{
    return startPython(bus, service, arguments);
}

int PrivateSessionBuses::startPython(Bus bus, const QString& service, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, address(Bus::system));
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address(Bus::session));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(u"/usr/bin/python3"_s, arguments);
    if (!process->waitForStarted(3000))
        return -1;
    QDBusConnection connection = driver(bus);
    const bool owned = eventually(
        [&] { return connection.interface()->isServiceRegistered(service).value(); }, 10000);
    // Kept even when the service never appeared, so that it is stopped in the end. It then still
    // takes an index: after one such failure the next mock gets 1.
    m_mocks.push_back(std::move(process));
    return owned ? static_cast<int>(m_mocks.size()) - 1 : -1;
}

void PrivateSessionBuses::stopMock(int index)
{
    // An index of -1 from a failed start is ignored. The entry stays in the list, so other indexes
    // remain valid.
    if (index >= 0 && index < static_cast<int>(m_mocks.size()))
        stopProcess(*m_mocks[static_cast<size_t>(index)]);
}

QDBusMessage PrivateSessionBuses::call(Bus bus, const QString& service, const QString& path,
    const QString& interface, const QString& method, const QVariantList& arguments)
{
    auto message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return driver(bus).call(message, QDBus::Block, 5000);
}

QDBusMessage PrivateSessionBuses::emitSignal(Bus bus, const QString& service, const QString& path,
    const QString& interface, const QString& name, const QString& signature,
    const QVariantList& arguments)
{
    return call(bus, service, path, u"org.freedesktop.DBus.Mock"_s, u"EmitSignal"_s,
        {interface, name, signature, arguments});
}

int PrivateSessionBuses::gdbus(Bus bus, const QString& command, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(u"gdbus"_s, QStringList {command, u"--address"_s, address(bus)} + arguments);
    // Also the way out when gdbus cannot be started. A crash gives -1 as well, below.
    if (!process.waitForFinished(10000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
