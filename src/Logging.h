// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Every logging category of the app is defined through this, with one threshold: warnings show,
// debug output only when asked for, e.g. QT_LOGGING_RULES="tetherling.*.debug=true". Each
// library declares its categories in one header (memory/MemoryLog.h, ...).
#define TETHERLING_LOGGING_CATEGORY(name, id) Q_LOGGING_CATEGORY(name, id, QtWarningMsg)
