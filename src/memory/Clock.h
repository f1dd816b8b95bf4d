// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the app reads time. Everything that measures or stamps time takes a Clock, so tests
// can move time by hand instead of waiting.
class Clock
{
public:
    virtual ~Clock() = default;

    // Wall-clock time in seconds since 1970-01-01 00:00:00 UTC, with fraction. It jumps when
    // the user or the network sets the clock.
    virtual double now() const = 0;

    // Seconds on a clock that never goes back and keeps counting while the machine is
    // suspended. Only differences between two readings mean anything.
    virtual double steadyNow() const = 0;

    // The process's real clock. Lives until the process ends.
    static const Clock& system();
};
