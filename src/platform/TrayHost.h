// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

// Whether the desktop has a place for the app's tray icon, followed over the session: a panel
// often comes up after the app at login, and restarts on its own. The scene makes its icon
// once the host is available and shows it again when the host restarted. Main thread only.
class TrayHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether an icon made now would be shown.
    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    // The first time a host is there; isAvailable() is true from then on.
    void becameAvailable();
    // A host that had gone came back: icons shown before must register again.
    void restarted();
};

// The process's watch over its desktop's tray host. Needs the Q(Gui)Application.
std::unique_ptr<TrayHost> createTrayHost();
