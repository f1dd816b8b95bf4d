// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/BoundedDBusCalls.h"

#include "platform/linux/LinuxLog.h"

#include <QDBusPendingCall>
#include <QDBusVariant>

namespace bounded_dbus {

QList<QDBusMessage> callAll(
    const QList<std::pair<QDBusConnection, QDBusMessage>>& calls, std::chrono::milliseconds bound)
{
    // Each call carries the bound as its own timeout and all start together, so waiting for
    // them one after another still ends within the bound.
    QList<QDBusPendingCall> pending;
    pending.reserve(calls.size());
    for (const auto& [bus, message] : calls)
        pending.append(bus.asyncCall(message, static_cast<int>(bound.count())));

    QList<QDBusMessage> replies;
    replies.reserve(pending.size());
    for (qsizetype i = 0; i < pending.size(); ++i) {
        pending[i].waitForFinished();
        replies.append(pending[i].reply());
        // Unanswered counts as "not busy" for the user; a developer can still see why.
        if (replies.last().type() == QDBusMessage::ErrorMessage)
            qCDebug(lcBusy) << calls[i].second.service() << calls[i].second.member() << "->"
                            << replies.last().errorName();
    }
    return replies;
}

QVariant firstValue(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // The settings portal's Read wraps its value in a second variant on older versions.
    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

QDBusMessage propertyRead(
    const QString& service, const QString& path, const QString& interface, const QString& name)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << interface << name;
    return message;
}

} // namespace bounded_dbus
