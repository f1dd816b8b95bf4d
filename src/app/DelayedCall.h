// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

// Runs a task once on the main event loop, no earlier than `delay` from now. The task owns
// what it captured; nothing else is kept.
class DelayedCall
{
public:
    virtual ~DelayedCall() = default;

    virtual void callAfter(std::chrono::milliseconds delay, std::function<void()> task) = 0;

    // The main event loop's timers. Lives until the process ends.
    static DelayedCall& mainLoop();
};
