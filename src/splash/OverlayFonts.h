// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Font families the overlay's views ask for by name, resolved against the installed fonts so
// the views never fall back to a face without the glyphs or the design they need.

// A serif family for the message and the page titles; empty leaves the system's default.
QString overlaySerifFamily();
// A colour emoji family; empty leaves emoji to the system's font fallback.
QString overlayEmojiFamily();
