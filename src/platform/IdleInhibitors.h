// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Whether another program keeps the screen from blanking (video players and presentation tools
// hold an idle or screensaver inhibitor while they play). Asked afresh on every call, on the
// main thread; the answer comes within a bounded time.
class IdleInhibitors
{
public:
    virtual ~IdleInhibitors() = default;

    // True only when some other program holds an idle or screensaver inhibitor. This process's
    // own inhibitors never count; a service that cannot be asked, or does not answer in time,
    // counts as holding none.
    virtual bool heldByAnotherProgram() = 0;

    // The process's query (made in app/main.cpp). Lives until the process ends.
    static IdleInhibitors& standard();
};

// The query of the platform the app was built for (on Linux, over D-Bus).
std::unique_ptr<IdleInhibitors> createIdleInhibitors();
