// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The tray panel's category (tetherling.menubar).
Q_DECLARE_LOGGING_CATEGORY(lcPanel)
