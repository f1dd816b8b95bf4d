// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class ServicePresence;

// System sleep and resume from logind's PrepareForSleep. While the system is awake it holds a
// "delay" sleep inhibitor, so that whoever handles willSleep runs before the machine sleeps;
// the inhibitor is released once willSleep has returned and taken again after the resume and
// whenever logind (re)appears. Each sleep and each resume is emitted once.
class LogindSleepSource : public QObject
{
    Q_OBJECT

public:
    explicit LogindSleepSource(const QDBusConnection& systemBus, QObject* parent = nullptr);
    ~LogindSleepSource() override;

    void start();
    void stop();

    bool holdsInhibitor() const { return m_inhibitor.isValid(); }

Q_SIGNALS:
    void willSleep();
    void didWake();

private Q_SLOTS:
    void prepareForSleep(bool sleeping);

private:
    void serviceChanged(bool present);
    void takeInhibitor();

    QDBusConnection m_bus;
    ServicePresence* m_presence;
    // Closing the last copy of this object closes the descriptor and releases the inhibitor.
    QDBusUnixFileDescriptor m_inhibitor;
    bool m_started = false;
    bool m_sleeping = false;
    bool m_inhibitPending = false;
    // Moves whenever logind goes or the source stops, so a late Inhibit reply is dropped.
    quint64 m_generation = 0;
};
