// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class ServicePresence;

// One screensaver service's ActiveChanged(b) on the session bus (GNOME's, freedesktop's on one
// path, Xfce's), read with GetActive when the service appears. When the service goes away its
// lock goes with it.
class ScreenSaverActive : public QObject
{
    Q_OBJECT

public:
    struct Service
    {
        QString name;
        QString path;
        QString interface;
    };
    // The screensavers a Linux desktop may run.
    static Service gnome();
    static Service freedesktop();
    static Service xfce();

    ScreenSaverActive(
        const QDBusConnection& sessionBus, const Service& service, QObject* parent = nullptr);
    ~ScreenSaverActive() override;

    void start();
    void stop();

    const QString& name() const { return m_service.name; }

Q_SIGNALS:
    // Every reading, changed or not.
    void reported(bool active);
    // The service went away: it no longer says anything.
    void lost();

private Q_SLOTS:
    void activeChanged(bool active);

private:
    void serviceChanged(bool present);

    QDBusConnection m_bus;
    Service m_service;
    ServicePresence* m_presence;
    bool m_started = false;
    quint64 m_generation = 0;
};
