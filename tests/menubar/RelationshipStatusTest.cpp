// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/RelationshipStatus.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using enum RelationshipStatus;

// Checks how elapsed seconds become a relationship status, and how a status or a warmth score
// becomes its text and colour. The parameterised test covers the thresholds directly.
// CurrentStatus adds the step before it, from a stored time and the present, where a missing time
// has to be told apart from a short one. The remaining tests walk tables of labels, emoji and
// colours, so a change of wording has to be made here too.
struct ElapsedCase
{
    // Used as the test's name suffix, so it has to be unique and free of spaces and punctuation.
    const char* name;
    double elapsed;
    RelationshipStatus expected;
};

void PrintTo(const ElapsedCase& elapsed, std::ostream* out)
{
    *out << elapsed.name;
}

class StatusForElapsed : public testing::TestWithParam<ElapsedCase>
{
};

TEST_P(StatusForElapsed, LowerBoundsAreInclusive)
{
    EXPECT_EQ(statusForElapsed(GetParam().elapsed), GetParam().expected);
}

constexpr double hour = 3600;
constexpr double day = 86400;

// Each threshold (2 hours, 8 hours, 1, 3 and 7 days) appears twice, once just below and once
// exact, so 7199.999 is still inseparable and 7200 is goingSteady. Negative time counts as none.
// NaN compares false with every bound, so its result, estranged, is stated explicitly.
INSTANTIATE_TEST_SUITE_P(Boundaries, StatusForElapsed,
    testing::Values(ElapsedCase {"zero", 0, inseparable},
        ElapsedCase {"future", -hour, inseparable},
        ElapsedCase {"minutes119", 119 * 60, inseparable},
        ElapsedCase {"justUnderTwoHours", 7199.999, inseparable},
        ElapsedCase {"twoHours", 7200, goingSteady},
        ElapsedCase {"justUnderEightHours", 8 * hour - 0.001, goingSteady},
        ElapsedCase {"eightHours", 8 * hour, complicated},
        ElapsedCase {"justUnderADay", day - 0.001, complicated},
        ElapsedCase {"oneDay", day, onABreak},
        ElapsedCase {"justUnderThreeDays", 3 * day - 0.001, onABreak},
        ElapsedCase {"threeDays", 3 * day, seeingOtherPeople},
        ElapsedCase {"justUnderSevenDays", 7 * day - 0.001, seeingOtherPeople},
        ElapsedCase {"sevenDays", 7 * day, estranged}, ElapsedCase {"aYear", 365 * day, estranged},
        ElapsedCase {"infinity", std::numeric_limits<double>::infinity(), estranged},
        ElapsedCase {"minusInfinity", -std::numeric_limits<double>::infinity(), inseparable},
        ElapsedCase {"notANumber", std::nan(""), estranged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrentStatus, NoReactionYetIsJustMet)
{
    // Zero, a negative time and NaN all count as no stored time. NaN therefore gives justMet here,
    // although statusForElapsed alone gives estranged.
    EXPECT_EQ(currentStatus(0, 1e9), justMet);
    EXPECT_EQ(currentStatus(-5, 1e9), justMet);
    EXPECT_EQ(currentStatus(std::nan(""), 1e9), justMet);
    EXPECT_EQ(currentStatus(1e9 - 7200, 1e9), goingSteady);
    // A stored time ahead of the clock is still a real one: the elapsed time is -3600, which gives
    // inseparable, not justMet.
    EXPECT_EQ(currentStatus(1e9 + 3600, 1e9), inseparable);
}

TEST(RelationshipStatus, EveryStateHasItsLabelEmojiAndColor)
{
    struct Row
    {
        RelationshipStatus status;
        const char* label;
        const char* emoji;
        QColor colour;
    };
    // seeingOtherPeople and estranged share red, so only the label and emoji tell them apart.
    const Row rows[] = {
        {justMet, "Just met", "\U0001FAE3", SystemColor::purple},
        {inseparable, "Inseparable", "\U0001F495", SystemColor::pink},
        {goingSteady, "Going steady", "\U0001F60A", SystemColor::green},
        {complicated, "It's complicated", "\U0001F610", SystemColor::orange},
        {onABreak, "On a break", "\U0001F61F", SystemColor::yellow},
        {seeingOtherPeople, "Seeing other people", "\U0001F624", SystemColor::red},
        {estranged, "Estranged", "\U0001F494", SystemColor::red},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(statusLabel(row.status), QString::fromUtf8(row.label));
        EXPECT_EQ(headerEmoji(row.status), QString::fromUtf8(row.emoji)) << row.label;
        EXPECT_EQ(statusColor(row.status), row.colour) << row.label;
    }
}

TEST(FormattedWarmth, PositiveGetsAPlusAndNegativeIsBlue)
{
    struct Row
    {
        qint64 warmth;
        const char* text;
        QColor colour;
    };
    // Zero takes no sign but shares orange with the positive scores; the colour turns blue from -1
    // down.
    const Row rows[] = {
        {0, "0", SystemColor::orange},
        {1, "+1", SystemColor::orange},
        {5, "+5", SystemColor::orange},
        {10, "+10", SystemColor::orange},
        {-1, "-1", SystemColor::blue},
        {-3, "-3", SystemColor::blue},
        {-10, "-10", SystemColor::blue},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(formattedWarmth(row.warmth), QString::fromUtf8(row.text));
        EXPECT_EQ(warmthColor(row.warmth), row.colour) << row.text;
    }
}

} // namespace
