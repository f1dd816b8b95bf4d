// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Which session sources are on or off, and why. Debug level, off unless enabled with
// QT_LOGGING_RULES="tetherling.session.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSession)
