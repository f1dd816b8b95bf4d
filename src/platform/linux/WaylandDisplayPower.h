// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// The display power of wlroots compositors (sway: output power management) and of KWin (its
// DPMS protocol), read over a Wayland connection of its own, so it works whichever windowing
// system Qt uses. Idle while nothing changes: the compositor sends each output's mode.
class WaylandDisplayPower : public QObject
{
    Q_OBJECT

public:
    explicit WaylandDisplayPower(QObject* parent = nullptr);
    ~WaylandDisplayPower() override;

    // Connects to $WAYLAND_DISPLAY; without one, or when the compositor offers neither
    // protocol, nothing is ever reported. Calling it twice is harmless.
    void start();
    void stop();

    class Connection;

Q_SIGNALS:
    // Whether every output is off: at the first reading and at each change.
    void reported(bool asleep);

private:
    std::unique_ptr<Connection> m_connection;
    QSocketNotifier* m_notifier = nullptr;
};
