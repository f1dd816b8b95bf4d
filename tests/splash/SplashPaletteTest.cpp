// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashPalette.h"

#include "support/QmlView.h"

#include <gtest/gtest.h>

namespace {

// Warm and cold colours move in a straight line from timeTravel to dramaticReturn. gettingNeedy
// lies 0.375 of the way, so its warm red is 0.08 + 0.375 * 0.12 = 0.125. fullDramaMode lies
// halfway, so its cold blue is 0.12 + 0.5 * 0.10 = 0.17. Neutral ignores the depth, which is why
// its two rows are equal.
TEST(SplashPalette, BackgroundFollowsToneAndDepth)
{
    struct Case
    {
        MessageBracket bracket;
        Tone tone;
        double top[3];
        double bottom[3];
    };
    const Case cases[] = {
        {MessageBracket::timeTravel, Tone::warm, {0.08, 0.03, 0.05}, {0.05, 0.02, 0.04}},
        {MessageBracket::gettingNeedy, Tone::warm, {0.125, 0.03, 0.0725}, {0.0725, 0.02, 0.055}},
        {MessageBracket::dramaticReturn, Tone::warm, {0.20, 0.03, 0.11}, {0.11, 0.02, 0.08}},
        {MessageBracket::timeTravel, Tone::cold, {0.04, 0.04, 0.12}, {0.03, 0.02, 0.08}},
        {MessageBracket::fullDramaMode, Tone::cold, {0.04, 0.06, 0.17}, {0.03, 0.03, 0.11}},
        {MessageBracket::dramaticReturn, Tone::cold, {0.04, 0.08, 0.22}, {0.03, 0.04, 0.14}},
        {MessageBracket::timeTravel, Tone::neutral, {0.08, 0.04, 0.12}, {0.05, 0.02, 0.08}},
        {MessageBracket::dramaticReturn, Tone::neutral, {0.08, 0.04, 0.12}, {0.05, 0.02, 0.08}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as all rows share the same checks.
        SCOPED_TRACE(bracketName(c.bracket).toStdString() + " " + std::to_string(int(c.tone)));
        const auto colours = backgroundColors(c.bracket, c.tone);
        // The tolerance is far below one 8-bit step (1/255, about 0.004), so a palette rounded to
        // 8 bits would fail here.
        EXPECT_TRUE(colorNear(colours[0], c.top[0], c.top[1], c.top[2], 1e-4));
        EXPECT_TRUE(colorNear(colours[1], c.bottom[0], c.bottom[1], c.bottom[2], 1e-4));
        EXPECT_EQ(colours[0].alphaF(), 1.0);
    }
}

// Colour and alpha are checked apart because colorNear is given only red, green and blue. The
// glow, accent, text and fill colours are all partly transparent, and their strength differs by
// tone.
TEST(SplashPalette, ToneColors)
{
    EXPECT_TRUE(colorNear(glowColor(Tone::warm), 0.9, 0.2, 0.3, 1e-4));
    EXPECT_NEAR(glowColor(Tone::warm).alphaF(), 0.08, 1e-4);
    EXPECT_TRUE(colorNear(glowColor(Tone::cold), 0.2, 0.4, 0.8, 1e-4));
    EXPECT_NEAR(glowColor(Tone::neutral).alphaF(), 0.06, 1e-4);
    EXPECT_TRUE(colorNear(accentColor(Tone::cold), 0.5, 0.7, 0.95, 1e-4));
    EXPECT_NEAR(accentColor(Tone::neutral).alphaF(), 0.6, 1e-4);
    EXPECT_TRUE(colorNear(buttonTextColor(Tone::warm), 1.0, 0.6, 0.65, 1e-4));
    EXPECT_NEAR(buttonTextColor(Tone::neutral).alphaF(), 0.55, 1e-4);
    EXPECT_TRUE(colorNear(buttonFillColor(Tone::warm), 1.0, 0.4, 0.5, 1e-4));
    EXPECT_NEAR(buttonFillColor(Tone::warm).alphaF(), 0.12, 1e-4);
    EXPECT_NEAR(buttonFillColor(Tone::cold).alphaF(), 0.1, 1e-4);
    EXPECT_NEAR(buttonFillColor(Tone::neutral).alphaF(), 0.08, 1e-4);
}

// Compares code points, not the look, so a missing variation selector 0xFE0F is caught even where
// the glyphs would look alike.
TEST(SplashPalette, EmojiAreTheExactCodePoints)
{
    struct Case
    {
        MessageBracket bracket;
        Tone tone;
        QList<uint> codePoints;
    };
    // timeTravel has the same emoji in each tone, while dramaticReturn has a different one for
    // each.
    const Case cases[] = {
        {MessageBracket::timeTravel, Tone::warm, {0x23F3}},
        {MessageBracket::timeTravel, Tone::cold, {0x23F3}},
        {MessageBracket::timeTravel, Tone::neutral, {0x23F3}},
        {MessageBracket::mildlyClingy, Tone::warm, {0x1F970}},
        {MessageBracket::casuallyBothered, Tone::neutral, {0x1F928}},
        {MessageBracket::relationshipCrisis, Tone::cold, {0x26A1}},
        {MessageBracket::existential, Tone::warm, {0x1F54A, 0xFE0F}},
        {MessageBracket::farewellTour, Tone::cold, {0x1F6AA}},
        {MessageBracket::dramaticReturn, Tone::warm, {0x2728}},
        {MessageBracket::dramaticReturn, Tone::cold, {0x26B0, 0xFE0F}},
        {MessageBracket::dramaticReturn, Tone::neutral, {0x1F441, 0xFE0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(bracketName(c.bracket).toStdString() + " " + std::to_string(int(c.tone)));
        // toUcs4 joins surrogate pairs: 0x1F970 takes two QChars in the string but is one entry
        // here.
        EXPECT_EQ(splashEmoji(c.bracket, c.tone).toUcs4(), c.codePoints);
    }
}

} // namespace
