// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

// Whether a D-Bus name has an owner: asked once at start(), then followed through the bus's
// owner-change signals (no polling). An owner replaced by another reads as gone, then back.
class ServicePresence : public QObject
{
    Q_OBJECT

public:
    ServicePresence(const QDBusConnection& bus, const QString& service, QObject* parent = nullptr);

    // Without a connected bus, start() does nothing and the name never appears.
    void start();
    void stop();

    bool isPresent() const { return m_present; }
    const QString& service() const { return m_service; }

Q_SIGNALS:
    // The first answer after start() (present or not), then every change.
    void changed(bool present);

private:
    void setPresent(bool present);

    QDBusConnection m_bus;
    QString m_service;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_present = false;
    bool m_answered = false;
    // Moves on every owner change and on stop(), so a stale first answer is ignored.
    quint64 m_generation = 0;
};
