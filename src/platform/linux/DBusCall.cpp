// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DBusCall.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

// Helpers for D-Bus values and asynchronous calls: one takes off a single variant layer, the other
// sends a message and routes its answer to one of two callbacks.
QVariant unwrappedDBusValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

void callDBus(const QDBusConnection& bus, const QDBusMessage& message, QObject* context,
    std::function<bool()> wanted, std::function<void(const QVariantList&)> then,
    std::function<void(const QString&)> failed)
{
    QDBusConnection connection(bus);
    // The watcher is a child of context, so destroying context also drops the answer.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [watcher, wanted = std::move(wanted), then = std::move(then), failed = std::move(failed)](
            QDBusPendingCallWatcher*) {
            // Deferred because the watcher is still emitting finished here, and placed before the
            // early return so that an unwanted answer frees it too.
            watcher->deleteLater();
            if (!wanted())
                return;
            const QDBusMessage reply = watcher->reply();
            if (reply.type() == QDBusMessage::ReplyMessage)
                then(reply.arguments());
            else
                failed(reply.errorMessage());
        });
}
