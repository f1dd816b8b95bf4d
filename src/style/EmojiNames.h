// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a screen reader says for one of the emoji the overlay shows ("hourglass" for ⏳); the
// emoji itself for one it does not know.
QString spokenEmojiName(const QString& emoji);
