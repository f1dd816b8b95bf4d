// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/MenuBarLog.h"

#include "Logging.h"

// Defines the logging category that receives the panel's load warnings.
TETHERLING_LOGGING_CATEGORY(lcPanel, "tetherling.menubar")
