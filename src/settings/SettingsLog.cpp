// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLog.h"

#include "Logging.h"

// Defines, once for the program, the logging categories the header declares.
TETHERLING_LOGGING_CATEGORY(lcLoginItems, "tetherling.loginitems")
TETHERLING_LOGGING_CATEGORY(lcSettings, "tetherling.settings")
