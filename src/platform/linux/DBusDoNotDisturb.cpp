// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DBusDoNotDisturb.h"

#include "platform/linux/BoundedDBusCalls.h"

#include <QDBusMessage>

// Asks two session services at once whether notifications are silenced, and says yes when either
// does. isOn() builds both messages, blocks in bounded_dbus::callAll until each has a reply or an
// error, then reads the replies in sending order.
DBusDoNotDisturb::DBusDoNotDisturb(QDBusConnection sessionBus)
    : m_bus(std::move(sessionBus))
{
}

bool DBusDoNotDisturb::isOn()
{
    QDBusMessage banners
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    banners << QStringLiteral("org.gnome.desktop.notifications") << QStringLiteral("show-banners");
    const QDBusMessage inhibited
        = bounded_dbus::propertyRead(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Inhibited"));

    const QList<QDBusMessage> replies
        = bounded_dbus::callAll({{m_bus, banners}, {m_bus, inhibited}});
    // Only a real answer counts: an error or another type is "not asked", not "banners off".
    const QVariant showBanners = bounded_dbus::firstValue(replies.at(0));
    // The setting is inverted: false means do-not-disturb is on, while true leaves the decision to
    // the Inhibited reply.
    if (showBanners.metaType() == QMetaType::fromType<bool>() && !showBanners.toBool())
        return true;
    const QVariant isInhibited = bounded_dbus::firstValue(replies.at(1));
    // A failed call gives a null value, whose type is not bool, so two failures end as off.
    return isInhibited.metaType() == QMetaType::fromType<bool>() && isInhibited.toBool();
}

std::unique_ptr<DoNotDisturb> createDoNotDisturb()
{
    return std::make_unique<DBusDoNotDisturb>(QDBusConnection::sessionBus());
}
