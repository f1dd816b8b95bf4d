// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>
#include <vector>

// Counts a D-Bus signal as the connection under test receives it. The connection delivers
// signals in order, so once the probe has seen one, the code under test has too.
class SignalProbe : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public Q_SLOTS:
    void seen(const QDBusMessage&) { ++count; }
};

// A system and a session bus of our own, so that mock services and the app under test can come
// and go without touching anyone else's, and python3-dbusmock services on them. Each instance has
// fresh buses; everything is stopped on destruction.
class PrivateSessionBuses
{
public:
    enum class Bus { system, session };

    PrivateSessionBuses();
    ~PrivateSessionBuses();

    bool isUp() const { return m_up; }
    // The address a process started by the test is given (DBUS_SESSION_BUS_ADDRESS, ...).
    QString address(Bus bus) const;

    // A new connection to one of the buses, as the app would hold it.
    QDBusConnection connect(Bus bus, const QString& name);
    // The test's own connection, for driving the mocks.
    QDBusConnection driver(Bus bus);

    // Starts `python3 -m dbusmock` with `arguments` (a template or a name, path and interface)
    // and waits until it owns `service`. Returns its index for stopMock(), or -1.
    int startMock(Bus bus, const QString& service, const QStringList& arguments);
    // The same for a Python script of ours (`arguments` starts with its path).
    int startScript(Bus bus, const QString& service, const QStringList& arguments);
    void stopMock(int index);

    // A blocking call on the driver connection; the reply, or an error message.
    QDBusMessage call(Bus bus, const QString& service, const QString& path,
        const QString& interface, const QString& method, const QVariantList& arguments = {});
    // Runs gdbus (with `arguments` after its command and bus) on one of the buses; its exit code.
    int gdbus(Bus bus, const QString& command, const QStringList& arguments);
    // Makes a mock emit a signal as its name's owner (org.freedesktop.DBus.Mock.EmitSignal).
    QDBusMessage emitSignal(Bus bus, const QString& service, const QString& path,
        const QString& interface, const QString& name, const QString& signature,
        const QVariantList& arguments);

private:
    bool startDaemon(Bus bus);
    int startPython(Bus bus, const QString& service, const QStringList& arguments);

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::vector<std::unique_ptr<QProcess>> m_mocks;
    QStringList m_connections;
    bool m_up = false;
};
