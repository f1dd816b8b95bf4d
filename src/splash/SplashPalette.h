// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"

#include <QColor>
#include <QString>

#include <array>

// The look of a wake splash, derived from the message's bracket and tone. Pure functions; the
// colours are sRGB with their opacity in the alpha channel.

// 0.0 for timeTravel up to 1.0 for dramaticReturn, in steps of 0.125.
double splashIntensity(MessageBracket bracket);
// The background gradient, top colour first.
std::array<QColor, 2> backgroundColors(MessageBracket bracket, Tone tone);
// The centre colour of the radial glow.
QColor glowColor(Tone tone);
QColor accentColor(Tone tone);
QColor buttonTextColor(Tone tone);
QColor buttonFillColor(Tone tone);
// The first-run pages draw on the neutral splash's background and glow; these are their own:
// the current page's dot (the warm accent) and the last page's button, leading colour first.
QColor currentPageDotColor();
std::array<QColor, 2> commitButtonColors();

// One emoji as its exact code point sequence (variation selectors included).
QString splashEmoji(MessageBracket bracket, Tone tone);
