// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLog.h"

#include "Logging.h"

// Defines both categories with the shared threshold, warnings and above.
TETHERLING_LOGGING_CATEGORY(lcInstance, "tetherling.instance")
TETHERLING_LOGGING_CATEGORY(lcScene, "tetherling.scene")
