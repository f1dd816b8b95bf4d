// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class LoginItems;

// Whether the app starts at login, for the settings view and the end of onboarding. Keeps no
// state: every read asks the desktop's registration. Failures to change it are dropped (they
// show at debug level only), so a view bound to it keeps showing the real state. Main thread.
class LoginItemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool launchAtLoginEnabled READ isLaunchAtLoginEnabled NOTIFY changed)

public:
    // `items` must outlive the manager.
    explicit LoginItemManager(LoginItems& items, QObject* parent = nullptr);

    bool isLaunchAtLoginEnabled() const;
    // Registers (true) or unregisters (false); announces `changed` only when that succeeded.
    Q_INVOKABLE void setLaunchAtLogin(bool enabled);

Q_SIGNALS:
    void changed();

private:
    LoginItems& m_items;
};
