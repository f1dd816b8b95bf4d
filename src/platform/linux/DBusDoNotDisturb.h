// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DoNotDisturb.h"

#include <QDBusConnection>

// Do-not-disturb as the session bus tells it: GNOME's notification banners switched off (the
// "show-banners" setting, read through the settings portal), or the notification server's
// `Inhibited` property (KDE Plasma and others). Either one on means on. Both questions go out
// together and are answered within 200 ms.
class DBusDoNotDisturb final : public DoNotDisturb
{
public:
    explicit DBusDoNotDisturb(QDBusConnection sessionBus);

    bool isOn() override;

private:
    QDBusConnection m_bus;
};
