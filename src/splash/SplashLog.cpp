// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashLog.h"

#include "Logging.h"

// Defines lcSplash once, for all files that include the header.
TETHERLING_LOGGING_CATEGORY(lcSplash, "tetherling.splash")
