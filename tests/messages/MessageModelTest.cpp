// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/MessageModel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Checks how a number of seconds maps to a MessageBracket, and how brackets and their names
// convert both ways. Each BracketCase row reaches the parameterised test through GetParam, and
// PrintTo renders a failing row as seconds and bracket name. The name test needs no rows: it walks
// allBrackets against a hand-written list.
struct BracketCase
{
    double seconds;
    MessageBracket bracket;
};

void PrintTo(const BracketCase& c, std::ostream* out)
{
    *out << c.seconds << " s -> " << bracketName(c.bracket).toStdString();
}

class BracketForDuration : public testing::TestWithParam<BracketCase>
{
};

TEST_P(BracketForDuration, ClassifiesAtTheBoundaries)
{
    EXPECT_EQ(bracketForDuration(GetParam().seconds), GetParam().bracket)
        << "seconds: " << GetParam().seconds;
}

// Each bracket includes its lower bound and stops short of the next: 1799.999 is still
// mildlyClingy, 1800 is casuallyBothered. A negative as small as -1e-9 counts as timeTravel, while
// 0 does not. NaN fails every ordered comparison, so it has to come out in the last bracket,
// together with infinity.
INSTANTIATE_TEST_SUITE_P(Boundaries, BracketForDuration,
    testing::Values(BracketCase {-1.0, MessageBracket::timeTravel},
        BracketCase {-1e-9, MessageBracket::timeTravel},
        BracketCase {-1e12, MessageBracket::timeTravel},
        BracketCase {0, MessageBracket::mildlyClingy},
        BracketCase {1799.999, MessageBracket::mildlyClingy},
        BracketCase {1800, MessageBracket::casuallyBothered},
        BracketCase {7199.999, MessageBracket::casuallyBothered},
        BracketCase {7200, MessageBracket::gettingNeedy},
        BracketCase {28800, MessageBracket::fullDramaMode},
        BracketCase {86399.999, MessageBracket::fullDramaMode},
        BracketCase {86400, MessageBracket::relationshipCrisis},
        BracketCase {259200, MessageBracket::existential},
        BracketCase {604800, MessageBracket::farewellTour},
        BracketCase {2591999, MessageBracket::farewellTour},
        BracketCase {2592000, MessageBracket::dramaticReturn},
        BracketCase {31536000, MessageBracket::dramaticReturn},
        BracketCase {std::numeric_limits<double>::infinity(), MessageBracket::dramaticReturn},
        BracketCase {std::nan(""), MessageBracket::dramaticReturn}));

TEST(BracketName, IsTheExactCaseNameAndReadsBack)
{
    const QStringList expected = {u"timeTravel"_s, u"mildlyClingy"_s, u"casuallyBothered"_s,
        u"gettingNeedy"_s, u"fullDramaMode"_s, u"relationshipCrisis"_s, u"existential"_s,
        u"farewellTour"_s, u"dramaticReturn"_s};
    // Stops the test on a length mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(std::size(allBrackets), std::size_t(expected.size()));
    for (std::size_t i = 0; i < std::size(allBrackets); ++i) {
        // Ties the enum's numeric value to its place in allBrackets, so reordering one without the
        // other fails here.
        EXPECT_EQ(static_cast<std::size_t>(allBrackets[i]), i);
        EXPECT_EQ(bracketName(allBrackets[i]), expected.at(qsizetype(i)));
        EXPECT_EQ(bracketFromName(expected.at(qsizetype(i))), allBrackets[i]);
    }
    EXPECT_EQ(bracketName(MessageBracket::relationshipCrisis).size(), 18);
    // Reading a name back is case-sensitive, and an unknown or null name gives nullopt rather than
    // a default bracket.
    EXPECT_EQ(bracketFromName(u"TimeTravel"_s), std::nullopt);
    EXPECT_EQ(bracketFromName(QString()), std::nullopt);
}

} // namespace
