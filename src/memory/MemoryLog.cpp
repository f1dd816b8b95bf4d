// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MemoryLog.h"

#include "Logging.h"

// Defines the two logging categories that the memory code writes to.
TETHERLING_LOGGING_CATEGORY(lcPreferences, "tetherling.preferences")
TETHERLING_LOGGING_CATEGORY(lcHistory, "tetherling.history")
