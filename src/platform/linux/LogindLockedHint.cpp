// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LogindLockedHint.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/LinuxLog.h"
#include "platform/linux/LogindNames.h"
#include "platform/linux/ServicePresence.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

namespace {
// Used both to ask for the property and to find it in a change signal.
const QString lockedHint = QStringLiteral("LockedHint");
const QString propertiesChangedSignal = QStringLiteral("PropertiesChanged");
} // namespace

// Only connects the presence watch. After start(), a present service leads from serviceChanged()
// through resolveSession() to follow(), which subscribes and reads the first value.
LogindLockedHint::LogindLockedHint(
    const QDBusConnection& systemBus, const QString& sessionId, QObject* parent)
    : QObject(parent)
    , m_bus(systemBus)
    , m_sessionId(sessionId)
    , m_presence(new ServicePresence(systemBus, logind::service, this))
{
    connect(m_presence, &ServicePresence::changed, this, &LogindLockedHint::serviceChanged);
}

LogindLockedHint::~LogindLockedHint()
{
    stop();
}

void LogindLockedHint::start()
{
    if (m_started)
        return;
    // Returns before m_started is set, so a later start() tries again.
    if (!m_bus.isConnected()) {
        qCDebug(lcSession) << "no system bus: the session's LockedHint is off";
        return;
    }
    m_started = true;
    m_presence->start();
}

void LogindLockedHint::stop()
{
    if (!m_started)
        return;
    m_started = false;
    // Outdates the calls still under way, so their answers are dropped and report nothing after
    // stop().
    ++m_generation;
    m_presence->stop();
    unfollow();
}

// Starts afresh whenever logind appears or vanishes: pending answers and the old session path
// belong to the earlier instance and are dropped before anything new is asked.
void LogindLockedHint::serviceChanged(bool present)
{
    ++m_generation;
    unfollow();
    if (!present) {
        qCDebug(lcSession) << "no logind: the session's LockedHint is off until it appears";
        return;
    }
    if (!m_sessionId.isEmpty()) {
        resolveSession(m_sessionId);
        return;
    }
    // Signals carry the session's real path, never session/auto: learn our id first.
    call(logind::autoSessionPath, logind::propertiesInterface, QStringLiteral("Get"),
        {logind::sessionInterface, QStringLiteral("Id")}, [this](const QVariantList& reply) {
            // The value arrives inside a D-Bus variant. A reply without arguments gives a null
            // value here, and so an empty id.
            const QString id = unwrappedDBusValue(reply.value(0)).toString();
            if (id.isEmpty()) {
                qCDebug(lcSession) << "logind knows no session of ours: LockedHint is off";
                return;
            }
            resolveSession(id);
        });
}

// Turns the session id into the object path that the subscription and the property read need.
void LogindLockedHint::resolveSession(const QString& sessionId)
{
    call(logind::managerPath, logind::managerInterface, QStringLiteral("GetSession"), {sessionId},
        [this](
            const QVariantList& reply) { follow(reply.value(0).value<QDBusObjectPath>().path()); });
}

void LogindLockedHint::follow(const QString& sessionPath)
{
    // A reply that holds no object path ends here, and nothing is followed.
    if (sessionPath.isEmpty())
        return;
    // Kept because unfollow() must disconnect with the same path. A non-empty value also marks
    // that a subscription exists.
    m_sessionPath = sessionPath;
    // Subscribe before reading, so no change falls between the two.
    m_bus.connect(logind::service, m_sessionPath, logind::propertiesInterface,
        propertiesChangedSignal, {logind::sessionInterface}, QString(), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    qCDebug(lcSession) << "following LockedHint of" << m_sessionPath;
    readHint();
}

void LogindLockedHint::unfollow()
{
    // Without a subscription there is nothing to undo, so calling this twice in a row, or before
    // any session was found, does nothing.
    if (m_sessionPath.isEmpty())
        return;
    m_bus.disconnect(logind::service, m_sessionPath, logind::propertiesInterface,
        propertiesChangedSignal, {logind::sessionInterface}, QString(), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    m_sessionPath.clear();
}

// Returns at once; the value is reported when the answer comes.
void LogindLockedHint::readHint()
{
    call(m_sessionPath, logind::propertiesInterface, QStringLiteral("Get"),
        {logind::sessionInterface, lockedHint}, [this](const QVariantList& reply) {
            Q_EMIT reported(unwrappedDBusValue(reply.value(0)).toBool());
        });
}

// A change signal carries either the new value or just the property's name. In the second case the
// value has to be read with a call of its own.
void LogindLockedHint::propertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface != logind::sessionInterface)
        return;
    if (const auto value = changed.constFind(lockedHint); value != changed.constEnd())
        Q_EMIT reported(unwrappedDBusValue(*value).toBool());
    else if (invalidated.contains(lockedHint))
        readHint();
}

void LogindLockedHint::call(const QString& path, const QString& interface, const QString& method,
    const QVariantList& arguments, std::function<void(const QVariantList&)> then)
{
    auto message = QDBusMessage::createMethodCall(logind::service, path, interface, method);
    message.setArguments(arguments);
    // Remembered by value to tell old answers from current ones. A call sent at generation 3 is
    // ignored once logind has vanished (4) and come back (5).
    const quint64 generation = m_generation;
    callDBus(
        m_bus, message, this, [this, generation] { return generation == m_generation; },
        std::move(then),
        [method](const QString& error) {
            qCDebug(lcSession) << "logind" << method << "failed:" << error << "- LockedHint is off";
        });
}
