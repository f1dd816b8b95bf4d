// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class ServicePresence;

// GNOME's display power: Mutter's DisplayConfig PowerSaveMode (0 on, 1 to 3 off, -1 unknown)
// on the session bus, read when Mutter appears and followed through PropertiesChanged.
class MutterDisplayPower : public QObject
{
    Q_OBJECT

public:
    explicit MutterDisplayPower(const QDBusConnection& sessionBus, QObject* parent = nullptr);
    ~MutterDisplayPower() override;

    void start();
    void stop();

Q_SIGNALS:
    // Every known reading: whether the displays are off.
    void reported(bool asleep);
    // Whether Mutter is there: the first answer after start(), then every change.
    void availabilityChanged(bool available);

private Q_SLOTS:
    void propertiesChanged(
        const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void serviceChanged(bool present);
    void readMode();
    void modeRead(int mode);

    QDBusConnection m_bus;
    ServicePresence* m_presence;
    bool m_started = false;
    quint64 m_generation = 0;
};
