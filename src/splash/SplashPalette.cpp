// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashPalette.h"

namespace {

// Maps a message's bracket and tone to the overlay's colours and emoji. The bracket's position
// sets an intensity that shifts the warm and cold backgrounds, while the glow, accent and button
// colours depend on tone alone. The functions keep no state, and channels are given as fractions
// from 0 to 1.
QColor rgb(double red, double green, double blue, double alpha = 1.0)
{
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
        static_cast<float>(blue), static_cast<float>(alpha));
}

} // namespace

double splashIntensity(MessageBracket bracket)
{
    // Relies on the declaration order of the brackets: position 3 gives 0.375 and position 8 gives
    // 1.0. Reordering them changes the colours.
    return static_cast<int>(bracket) * 0.125;
}

std::array<QColor, 2> backgroundColors(MessageBracket bracket, Tone tone)
{
    const double i = splashIntensity(bracket);
    switch (tone) {
    case Tone::warm:
        // At intensity 0.5 the top colour has red 0.06 + 0.08 = 0.14 and blue 0.03 + 0.05 = 0.08.
        // Green stays fixed.
        return {rgb(0.12 * i + 0.08, 0.03, 0.06 * i + 0.05),
            rgb(0.06 * i + 0.05, 0.02, 0.04 * i + 0.04)};
    case Tone::cold:
        return {rgb(0.04, 0.04 * i + 0.04, 0.1 * i + 0.12),
            rgb(0.03, 0.02 * i + 0.02, 0.06 * i + 0.08)};
    case Tone::neutral:
        break;
    }
    // Neutral ignores the intensity, so its background is the same for every bracket.
    return {rgb(0.08, 0.04, 0.12), rgb(0.05, 0.02, 0.08)};
}

QColor glowColor(Tone tone)
{
    switch (tone) {
    case Tone::warm:
        return rgb(0.9, 0.2, 0.3, 0.08);
    case Tone::cold:
        return rgb(0.2, 0.4, 0.8, 0.08);
    case Tone::neutral:
        break;
    }
    return rgb(0.5, 0.2, 0.7, 0.06);
}

QColor accentColor(Tone tone)
{
    switch (tone) {
    case Tone::warm:
        return rgb(1.0, 0.4, 0.5);
    case Tone::cold:
        return rgb(0.5, 0.7, 0.95);
    case Tone::neutral:
        break;
    }
    // Neutral uses white and sets its strength through the alpha, so the background shows through.
    return rgb(1, 1, 1, 0.6);
}

QColor buttonTextColor(Tone tone)
{
    switch (tone) {
    case Tone::warm:
        return rgb(1.0, 0.6, 0.65);
    case Tone::cold:
        return rgb(0.6, 0.75, 0.95);
    case Tone::neutral:
        break;
    }
    return rgb(1, 1, 1, 0.55);
}

QColor buttonFillColor(Tone tone)
{
    switch (tone) {
    case Tone::warm:
        return rgb(1.0, 0.4, 0.5, 0.12);
    case Tone::cold:
        return rgb(0.5, 0.7, 0.95, 0.1);
    case Tone::neutral:
        break;
    }
    return rgb(1, 1, 1, 0.08);
}

QString splashEmoji(MessageBracket bracket, Tone tone)
{
    struct Row
    {
        const char16_t* warm;
        const char16_t* cold;
        const char16_t* neutral;
    };
    // Indexed by bracket, in declaration order.
    static constexpr Row table[] = {
        {u"\u23F3", u"\u23F3", u"\u23F3"},
        {u"\U0001F970", u"\U0001F612", u"\U0001F440"},
        {u"\U0001F4AD", u"\U0001F624", u"\U0001F928"},
        {u"\U0001F495", u"\U0001F620", u"\U0001F61F"},
        {u"\U0001F498", u"\U0001F5A4", u"\U0001F636"},
        {u"\U0001F494", u"\u26A1", u"\U0001F630"},
        {u"\U0001F54A\uFE0F", u"\U0001F9CA", u"\U0001F300"},
        {u"\U0001F97A", u"\U0001F6AA", u"\U0001F4E6"},
        {u"\u2728", u"\u26B0\uFE0F", u"\U0001F441\uFE0F"},
    };
    // The index is not checked, so the table needs a row for each bracket, in the same order as
    // the enum. Position 2 with a cold tone gives U+1F624.
    const Row& row = table[static_cast<int>(bracket)];
    switch (tone) {
    case Tone::warm:
        // Reads up to the terminating null, so surrogate pairs and a trailing U+FE0F stay in the
        // string.
        return QString::fromUtf16(row.warm);
    case Tone::cold:
        return QString::fromUtf16(row.cold);
    case Tone::neutral:
        break;
    }
    return QString::fromUtf16(row.neutral);
}

QColor currentPageDotColor()
{
    return accentColor(Tone::warm);
}

std::array<QColor, 2> commitButtonColors()
{
    return {rgb(0.9, 0.2, 0.35), rgb(0.75, 0.15, 0.4)};
}
