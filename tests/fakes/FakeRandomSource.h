// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/RandomSource.h"

#include <QList>

// Hands out the queued draws in order (taken modulo the count), then `fallback`. Records every
// count asked for.
class FakeRandomSource final : public RandomSource
{
public:
    qsizetype index(qsizetype count) override
    {
        counts.append(count);
        const qsizetype draw = draws.isEmpty() ? fallback : draws.takeFirst();
        return draw % count;
    }

    QList<qsizetype> draws;
    qsizetype fallback = 0;
    QList<qsizetype> counts;
};
