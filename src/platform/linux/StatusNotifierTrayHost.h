// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayHost.h"

class QDBusServiceWatcher;

// The tray host of a Linux desktop: a StatusNotifierWatcher with a registered host on the
// session bus (KDE Plasma, waybar, GNOME's AppIndicator extension), or an XEmbed tray on X11.
// Qt decides once per process, when the first icon is made, whether it uses the D-Bus tray,
// so nothing may make an icon before this reports a host. An XEmbed tray counts only when it
// is there at start; Qt follows its restarts by itself.
class StatusNotifierTrayHost final : public TrayHost
{
    Q_OBJECT

public:
    explicit StatusNotifierTrayHost(QObject* parent = nullptr);

    bool isAvailable() const override { return m_available; }

private:
    void askWhetherHostRegistered();
    Q_SLOT void hostRegistered();

    QDBusServiceWatcher* m_watcher;
    bool m_available = false;
    bool m_watcherWentAway = false;
};
