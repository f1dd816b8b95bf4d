// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/RandomSource.h"

#include <QRandomGenerator>

#include <random>

namespace {

class SystemRandomSource final : public RandomSource
{
public:
    qsizetype index(qsizetype count) override
    {
        Q_ASSERT(count > 0);
        // QRandomGenerator::bounded() scales by multiplication, which is slightly biased for
        // counts that are not powers of two; the standard distribution rejects instead.
        std::uniform_int_distribution<qsizetype> distribution(0, count - 1);
        return distribution(*QRandomGenerator::system());
    }
};

} // namespace

RandomSource& RandomSource::system()
{
    static SystemRandomSource source;
    return source;
}
