// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chooses the windowing system and the Qt Quick backend the overlay works best with. Call once
// from main() before the QApplication is constructed. Choices the user made through Qt's own
// environment variables are kept. Returns whether it chose the windowing system through
// QT_QPA_PLATFORM; main() then removes that variable once the application exists, so programs
// the app starts (a browser for a link) do not inherit it.
bool prepareOverlayPlatform();
