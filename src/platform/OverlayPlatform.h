// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chooses the windowing system and the Qt Quick backend the overlay works best with. Call once
// from main() before the QApplication is constructed. Choices the user made through Qt's own
// environment variables are kept.
void prepareOverlayPlatform();
