// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/SessionLog.h"

// Sets info as the lowest level enabled by default, so qCDebug lines stay silent until a rule
// enables them.
Q_LOGGING_CATEGORY(lcSession, "tetherling.session", QtInfoMsg)
