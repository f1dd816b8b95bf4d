// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/IdleInhibitors.h"

#include <QDBusConnection>

// Idle inhibitors as the desktop's services list them: logind's inhibitors with "idle" among
// what they block, GNOME's session manager with its idle bit (8) in `InhibitedActions`, and
// on KDE Plasma and others the screensaver and power-management inhibitions. Any one of them
// held by another program means held. All questions go out together and are answered within
// 200 ms; this process's own inhibitors (the sleep delay) are left out.
class DBusIdleInhibitors final : public IdleInhibitors
{
public:
    // `ownPid` names this process in logind's list.
    DBusIdleInhibitors(QDBusConnection systemBus, QDBusConnection sessionBus, qint64 ownPid);

    bool heldByAnotherProgram() override;

private:
    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    qint64 m_ownPid;
};
