// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/Clock.h"

// A clock moved by hand. `advance` moves both clocks, as real time passing does; `setWall`
// moves only the wall clock, as a user setting the time does.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(double wall = 1'750'000'000.0, double steady = 1000.0)
        : m_wall(wall)
        , m_steady(steady)
    {
    }

    double now() const override { return m_wall; }
    double steadyNow() const override { return m_steady; }

    void advance(double seconds)
    {
        m_wall += seconds;
        m_steady += seconds;
    }
    void setWall(double wall) { m_wall = wall; }

private:
    double m_wall;
    double m_steady;
};
