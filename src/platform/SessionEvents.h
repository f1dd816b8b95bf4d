// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

// The session's sleep-related events: the system going to sleep and resuming, the displays
// going to sleep and waking, the session locking and unlocking. Each occurrence is emitted once,
// on the main thread, in the order the platform reported it. Sources that the platform lacks
// simply never emit.
class SessionEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts listening; events may follow from the next turn of the event loop. Calling it
    // twice is harmless.
    virtual void start() = 0;
    // Stops listening and releases whatever start() took (inhibitors, connections).
    virtual void stop() = 0;

    // The session's lock state as last emitted: true between screenLocked and screenUnlocked.
    virtual bool isLocked() const = 0;

Q_SIGNALS:
    void systemWillSleep();
    void systemDidWake();
    void screensDidSleep();
    void screensDidWake();
    void screenLocked();
    void screenUnlocked();
};

// The session events of the platform the app was built for. Never null; without any usable
// source the object never emits.
std::unique_ptr<SessionEvents> createSessionEvents(QObject* parent = nullptr);
