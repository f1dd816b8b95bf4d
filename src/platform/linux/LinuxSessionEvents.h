// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SessionEvents.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

#include <memory>
#include <vector>

class Clock;
class LockStateMerger;
class LogindLockedHint;
class LogindSleepSource;
class MutterDisplayPower;
class ResumeDisplayFold;
class ScreenSaverActive;
class WaylandDisplayPower;
class X11ScreenSaverEvents;

// The session events of a Linux desktop: system sleep and resume from logind, the lock state
// merged from logind's LockedHint and the screensavers, display power from Mutter on GNOME and
// from the X server's screen saver elsewhere (only while Mutter is absent). Each source runs
// only while its service is there and is picked up again when the service comes back.
class LinuxSessionEvents final : public SessionEvents
{
    Q_OBJECT

public:
    struct Setup
    {
        QDBusConnection systemBus;
        QDBusConnection sessionBus;
        // $XDG_SESSION_ID; empty to let logind find our session.
        QString sessionId;
        // The X display; empty for $DISPLAY.
        QByteArray x11Display;
        // Steady time for telling a resume's display wake from a wake of its own.
        const Clock& clock;
    };

    explicit LinuxSessionEvents(const Setup& setup, QObject* parent = nullptr);
    ~LinuxSessionEvents() override;

    void start() override;
    void stop() override;
    bool isLocked() const override;

    // For tests: whether a sleep inhibitor is held, whether X11 events are being read.
    bool holdsSleepInhibitor() const;
    bool readsX11ScreenSaver() const;

private:
    void mutterAvailabilityChanged(bool available);

    LogindSleepSource* m_sleep;
    LogindLockedHint* m_lockedHint;
    std::vector<ScreenSaverActive*> m_screenSavers;
    LockStateMerger* m_lock;
    MutterDisplayPower* m_mutter;
    X11ScreenSaverEvents* m_x11;
    WaylandDisplayPower* m_wayland;
    ResumeDisplayFold* m_fold;
    bool m_started = false;
};
