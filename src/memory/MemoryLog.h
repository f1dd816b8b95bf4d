// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The memory's categories: the preference file (tetherling.preferences) and the wake history
// (tetherling.history). Failures the user never sees are logged here at debug level.
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcHistory)
