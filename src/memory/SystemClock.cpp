// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/Clock.h"

#include <ctime>

namespace {

double seconds(const timespec& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class SystemClock final : public Clock
{
public:
    double now() const override
    {
        timespec time {};
        clock_gettime(CLOCK_REALTIME, &time);
        return seconds(time);
    }

    // CLOCK_MONOTONIC stops while suspended; CLOCK_BOOTTIME does not, so a merge window
    // opened just before a suspend has long closed after the resume.
    double steadyNow() const override
    {
        timespec time {};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return seconds(time);
    }
};

} // namespace

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}
