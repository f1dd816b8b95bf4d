// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The overlay controller's category (tetherling.splash).
Q_DECLARE_LOGGING_CATEGORY(lcSplash)
