// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wake/SleepWakeManager.h"

#include <QObject>

// The sleep/wake monitor as the delegate uses it: where wakes come from and whether the
// session is locked. In the app it is the process's SleepWakeManager. Main thread only.
class WakeMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whom to tell about each accepted wake; set before startObserving().
    virtual void setWakeCallback(SleepWakeManager::WakeCallback callback) = 0;
    virtual void startObserving() = 0;
    virtual bool isSessionLocked() const = 0;

Q_SIGNALS:
    void sessionLockChanged(bool locked);
};
