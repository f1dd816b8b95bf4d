// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxLog.h"

#include "Logging.h"

// Defines the logging categories the Linux backends share, each with the dotted name that logging
// rules filter by.
TETHERLING_LOGGING_CATEGORY(lcSession, "tetherling.session")
TETHERLING_LOGGING_CATEGORY(lcOverlay, "tetherling.overlay")
TETHERLING_LOGGING_CATEGORY(lcDesktop, "tetherling.desktop")
TETHERLING_LOGGING_CATEGORY(lcTray, "tetherling.tray")
TETHERLING_LOGGING_CATEGORY(lcBusy, "tetherling.busy")
