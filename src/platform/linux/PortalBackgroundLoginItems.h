// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LoginItems.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <chrono>

// Launch at login from inside a Flatpak sandbox, which cannot write the desktop's autostart
// folder: the Background portal (org.freedesktop.portal.Background.RequestBackground with
// "autostart") writes the entry for the app, after asking the user where the desktop does.
// The portal cannot be asked what it granted, so its last answer is kept in `stateFile`;
// a change made outside the app (the desktop's background-apps settings) shows only at the
// next request. Each call waits for the portal's answer, running the event loop meanwhile.
class PortalBackgroundLoginItems final : public LoginItems
{
public:
    PortalBackgroundLoginItems(QDBusConnection bus, QString stateFile, QStringList commandLine,
        std::chrono::milliseconds answerTimeout = std::chrono::minutes(2));

    // Whether this process runs inside a Flatpak sandbox.
    static bool insideSandbox();
    // $XDG_CONFIG_HOME/tetherling/background-portal-autostart (inside the sandbox's own config).
    static QString standardStateFile();

    Status status() const override;
    Result registerItem() override;
    Result unregisterItem() override;

private:
    Result request(bool autostart);

    QDBusConnection m_bus;
    QString m_stateFile;
    QStringList m_commandLine;
    std::chrono::milliseconds m_answerTimeout;
    bool m_waiting = false;
};
