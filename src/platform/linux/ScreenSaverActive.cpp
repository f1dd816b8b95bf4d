// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/ScreenSaverActive.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/LinuxLog.h"
#include "platform/linux/ServicePresence.h"

#include <QDBusMessage>

// Reports a screensaver's lock state from two sources: its ActiveChanged signal, and a GetActive
// call made whenever ServicePresence finds the service on the bus. start() subscribes to the
// signal before it starts the presence check, so a change during the query is still heard. When
// the service leaves the bus, lost() is emitted instead of a reading. m_generation ties each
// GetActive reply to the presence it was asked under.
ScreenSaverActive::Service ScreenSaverActive::gnome()
{
    return {QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
        QStringLiteral("org.gnome.ScreenSaver")};
}

ScreenSaverActive::Service ScreenSaverActive::freedesktop()
{
    // KDE emits on /ScreenSaver and /org/freedesktop/ScreenSaver alike: one path, one signal.
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver")};
}

ScreenSaverActive::Service ScreenSaverActive::xfce()
{
    return {QStringLiteral("org.xfce.ScreenSaver"), QStringLiteral("/org/xfce/ScreenSaver"),
        QStringLiteral("org.xfce.ScreenSaver")};
}

ScreenSaverActive::ScreenSaverActive(
    const QDBusConnection& sessionBus, const Service& service, QObject* parent)
    : QObject(parent)
    , m_bus(sessionBus)
    , m_service(service)
    , m_presence(new ServicePresence(sessionBus, service.name, this))
{
    connect(m_presence, &ServicePresence::changed, this, &ScreenSaverActive::serviceChanged);
}

ScreenSaverActive::~ScreenSaverActive()
{
    stop();
}

void ScreenSaverActive::start()
{
    if (m_started)
        return;
    // m_started stays false here, so a later start() tries again.
    if (!m_bus.isConnected()) {
        qCDebug(lcSession).noquote() << "no session bus:" << m_service.name << "is off";
        return;
    }
    m_started = true;
    m_bus.connect(m_service.name, m_service.path, m_service.interface,
        QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
    m_presence->start();
}

void ScreenSaverActive::stop()
{
    if (!m_started)
        return;
    m_started = false;
    // Makes the check given to callDBus() false for a GetActive call still under way, so its
    // answer is not reported after stop().
    ++m_generation;
    m_bus.disconnect(m_service.name, m_service.path, m_service.interface,
        QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
    m_presence->stop();
}

void ScreenSaverActive::activeChanged(bool active)
{
    Q_EMIT reported(active);
}

void ScreenSaverActive::serviceChanged(bool present)
{
    // Counts arrivals and departures alike, so a reply from an earlier owner of the name does not
    // pass for the current one's.
    ++m_generation;
    if (!present) {
        qCDebug(lcSession).noquote()
            << "no" << m_service.name << "- its lock state is off until it appears";
        Q_EMIT lost();
        return;
    }
    qCDebug(lcSession).noquote() << m_service.name << "is there: following its lock state";
    auto message = QDBusMessage::createMethodCall(
        m_service.name, m_service.path, m_service.interface, QStringLiteral("GetActive"));
    const quint64 generation = m_generation;
    // If the call is made at generation 3 and the service then disappears, m_generation becomes 4
    // and the check 3 == 4 fails. An empty reply reads as not active, since value(0) then yields
    // an invalid QVariant. A failed call is only logged and reports no state.
    callDBus(
        m_bus, message, this, [this, generation] { return generation == m_generation; },
        [this](const QVariantList& reply) { Q_EMIT reported(reply.value(0).toBool()); },
        [this](const QString& error) {
            qCDebug(lcSession).noquote() << m_service.name << "GetActive failed:" << error;
        });
}
