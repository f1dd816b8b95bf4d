// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ServicePresence;

// The LockedHint of our logind session, read when logind appears and followed through
// PropertiesChanged. The session is $XDG_SESSION_ID's, or else the one logind finds for us
// (session/auto). While logind is away the last value stands: logind keeps the hint across a
// restart, and the value is read again when it is back.
class LogindLockedHint : public QObject
{
    Q_OBJECT

public:
    // An empty `sessionId` means: ask logind which session is ours.
    LogindLockedHint(
        const QDBusConnection& systemBus, const QString& sessionId, QObject* parent = nullptr);
    ~LogindLockedHint() override;

    void start();
    void stop();

    // The session object followed, once known.
    const QString& sessionPath() const { return m_sessionPath; }

Q_SIGNALS:
    // Every reading of the hint, changed or not.
    void reported(bool locked);

private Q_SLOTS:
    void propertiesChanged(
        const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void serviceChanged(bool present);
    void resolveSession(const QString& sessionId);
    void follow(const QString& sessionPath);
    void unfollow();
    void readHint();
    // Calls `method` on logind and hands a successful reply to `then`, unless logind went away
    // or the source stopped in between.
    void call(const QString& path, const QString& interface, const QString& method,
        const QVariantList& arguments, std::function<void(const QVariantList&)> then);

    QDBusConnection m_bus;
    QString m_sessionId;
    ServicePresence* m_presence;
    QString m_sessionPath;
    bool m_started = false;
    quint64 m_generation = 0;
};
