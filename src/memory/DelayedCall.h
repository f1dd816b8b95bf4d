// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A call waiting on the main event loop. Destroying the handle cancels the call, even from
// inside it.
class PendingCall
{
public:
    virtual ~PendingCall() = default;

    // The call has neither run nor started yet.
    virtual bool isPending() const = 0;
};

// Runs tasks once on the main event loop after a delay: the app's one timer seam (the wake
// reaction's presentation delay, the overlay's timeout), so tests step time by hand.
class DelayedCall
{
public:
    virtual ~DelayedCall() = default;

    // Runs `task` once, no earlier than `delay` from now, unless the returned handle is
    // destroyed first. The task owns what it captured.
    [[nodiscard]] virtual std::unique_ptr<PendingCall> callAfter(
        std::chrono::milliseconds delay, std::function<void()> task)
        = 0;

    // The main event loop's precise timers. Lives until the process ends.
    static DelayedCall& mainLoop();
};
