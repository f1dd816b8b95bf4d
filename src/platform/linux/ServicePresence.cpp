// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/ServicePresence.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

// Tracks whether a bus name has an owner, combining one initial query with a watcher for later
// owner changes. Both end in setPresent(), which drops repeats and emits changed(). The initial
// reply counts only if m_generation has not moved since the query was sent. stop() returns the
// object to its unanswered state, so start() can be called again.
ServicePresence::ServicePresence(
    const QDBusConnection& bus, const QString& service, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_service(service)
{
}

void ServicePresence::start()
{
    if (m_watcher || !m_bus.isConnected())
        return;
    // The watcher is set up before the query is sent, so that no owner change can fall between the
    // two.
    m_watcher
        = new QDBusServiceWatcher(m_service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString& oldOwner, const QString& newOwner) {
            ++m_generation;
            if (!oldOwner.isEmpty())
                setPresent(false);
            if (!newOwner.isEmpty())
                setPresent(true);
        });

    // The bus answers in order, so an owner change signalled before this reply is newer.
    auto message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("NameHasOwner"));
    message << m_service;
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    const quint64 generation = m_generation;
    connect(call, &QDBusPendingCallWatcher::finished, this,
        [this, call, generation](QDBusPendingCallWatcher*) {
            call->deleteLater();
            if (generation != m_generation)
                return;
            const QDBusPendingReply<bool> reply = *call;
            // An error reply counts as the name being absent, so the first answer is still
            // delivered.
            setPresent(!reply.isError() && reply.value());
        });
}

void ServicePresence::stop()
{
    // Reset without emitting changed(); a reply still on its way is recognised as stale by the
    // raised generation.
    ++m_generation;
    delete m_watcher;
    m_watcher = nullptr;
    m_present = false;
    m_answered = false;
}

void ServicePresence::setPresent(bool present)
{
    // m_present starts as false, so without m_answered a first answer of "absent" would look like
    // a repeat and never be emitted.
    if (m_answered && present == m_present)
        return;
    m_answered = true;
    m_present = present;
    Q_EMIT changed(present);
}
