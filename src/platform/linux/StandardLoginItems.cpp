// SPDX-License-Identifier: GPL-3.0-or-later
// Which launch-at-login mechanism this process uses: the Background portal inside a Flatpak
// sandbox (its autostart folder is not the desktop's), an XDG autostart entry elsewhere.
#include "platform/LoginItems.h"
#include "platform/linux/PortalBackgroundLoginItems.h"
#include "platform/linux/XdgAutostartLoginItems.h"

std::unique_ptr<LoginItems> createLoginItems()
{
    if (PortalBackgroundLoginItems::insideSandbox())
        return std::make_unique<PortalBackgroundLoginItems>(QDBusConnection::sessionBus(),
            PortalBackgroundLoginItems::standardStateFile(),
            QStringList {QStringLiteral("tetherling")});
    return std::make_unique<XdgAutostartLoginItems>(
        XdgAutostartLoginItems::standardAutostartDirectory(),
        XdgAutostartLoginItems::standardExecutable());
}
