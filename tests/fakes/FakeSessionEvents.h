// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SessionEvents.h"

// Session events a test emits by hand (the signals are public); counts start() and stop().
class FakeSessionEvents final : public SessionEvents
{
    Q_OBJECT

public:
    using SessionEvents::SessionEvents;

    void start() override { ++starts; }
    void stop() override { ++stops; }
    bool isLocked() const override { return locked; }

    int starts = 0;
    int stops = 0;
    bool locked = false;
};
