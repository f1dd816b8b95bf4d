// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Draws random indices. Taken as a parameter so tests can choose the draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // A uniformly distributed, unbiased index in [0, count). `count` must be positive.
    virtual qsizetype index(qsizetype count) = 0;

    // Fresh draws from the operating system's random source; no seed, not reproducible.
    static RandomSource& system();
};
