// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LoginItemManager.h"

#include "platform/LoginItems.h"
#include "settings/SettingsLog.h"

// Passes reads and changes of launch at login straight to the LoginItems object and tells
// listeners when a change succeeded.
LoginItemManager::LoginItemManager(LoginItems& items, QObject* parent)
    : QObject(parent)
    , m_items(items)
{
}

bool LoginItemManager::isLaunchAtLoginEnabled() const
{
    return m_items.status() == LoginItems::Status::enabled;
}

void LoginItemManager::setLaunchAtLogin(bool enabled)
{
    // The current status is not compared first: turning it on twice registers twice and announces
    // `changed` twice.
    const LoginItems::Result result = enabled ? m_items.registerItem() : m_items.unregisterItem();
    if (!result.ok()) {
        qCDebug(lcLoginItems) << "launch at login" << (enabled ? "on" : "off")
                              << "failed:" << result.error;
        return;
    }
    Q_EMIT changed();
}
