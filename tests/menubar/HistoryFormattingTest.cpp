// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/HistoryFormatting.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Pins down the away text and emoji of a history row, and the wording of relative dates. Each row
// of the table gives seconds and both expected results, and one parameterised test checks them
// together. The rows sit on either side of the points where a unit or an emoji changes, and also
// cover negative, infinite and not-a-number input.
struct AwayCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores: 119.9 is written s119_9.
    const char* name;
    double seconds;
    const char* away;
    const char* emoji;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AwayCase.
void PrintTo(const AwayCase& away, std::ostream* out)
{
    *out << away.name;
}

class HistoryRowText : public testing::TestWithParam<AwayCase>
{
};

TEST_P(HistoryRowText, EmojiAndAwayText)
{
    EXPECT_EQ(formatAwayDuration(GetParam().seconds), QString::fromUtf8(GetParam().away));
    EXPECT_EQ(rowEmoji(GetParam().seconds), QString::fromUtf8(GetParam().emoji));
}

constexpr auto smirk = "\U0001F60F";
constexpr auto worried = "\U0001F61F";
constexpr auto huff = "\U0001F624";
constexpr auto broken = "\U0001F494";
constexpr double infinity = std::numeric_limits<double>::infinity();

// Units are cut, not rounded: 7199.9 s is still 1h. Infinity shows as the largest signed 64-bit
// count of seconds in whole days, 9223372036854775807 / 86400 = 106751991167300.
INSTANTIATE_TEST_SUITE_P(Examples, HistoryRowText,
    testing::Values(AwayCase {"zero", 0, "1m away", smirk},
        AwayCase {"s119_9", 119.9, "1m away", smirk}, AwayCase {"s120", 120, "2m away", smirk},
        AwayCase {"s3599", 3599, "59m away", smirk}, AwayCase {"s3600", 3600, "1h away", smirk},
        AwayCase {"s7199", 7199, "1h away", smirk}, AwayCase {"s7199_9", 7199.9, "1h away", smirk},
        AwayCase {"s7200", 7200, "2h away", worried},
        AwayCase {"s28799", 28799, "7h away", worried}, AwayCase {"s28800", 28800, "8h away", huff},
        AwayCase {"s86399", 86399, "23h away", huff}, AwayCase {"s86400", 86400, "1d away", broken},
        AwayCase {"s1000000", 1'000'000, "11d away", broken},
        AwayCase {"minus50", -50, "1m away", smirk},
        AwayCase {"minus50_7", -50.7, "1m away", smirk},
        AwayCase {"minusOne", -1, "1m away", smirk},
        AwayCase {"hugeNegative", -1e30, "1m away", smirk},
        AwayCase {"infinity", infinity, "106751991167300d away", broken},
        AwayCase {"minusInfinity", -infinity, "1m away", smirk},
        AwayCase {"notANumber", std::nan(""), "1m away", smirk}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RelativeDate, CountsWholeUnitsSinceTheDate)
{
    const double now = 1'750'000'000;
    EXPECT_EQ(relativeDate(now, now), u"just now");
    // A date ahead of the clock reads as the present.
    EXPECT_EQ(relativeDate(now + 500, now), u"just now");
    EXPECT_EQ(relativeDate(now - 59, now), u"just now");
    EXPECT_EQ(relativeDate(now - 60, now), u"1 min ago");
    EXPECT_EQ(relativeDate(now - 3599, now), u"59 min ago");
    EXPECT_EQ(relativeDate(now - 3600, now), u"1 hr ago");
    EXPECT_EQ(relativeDate(now - 86400, now), u"1 day ago");
    EXPECT_EQ(relativeDate(now - 3 * 86400, now), u"3 days ago");
}

} // namespace
