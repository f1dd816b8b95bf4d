// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The settings' categories: launch at login (tetherling.loginitems) and the settings window
// (tetherling.settings).
Q_DECLARE_LOGGING_CATEGORY(lcLoginItems)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
