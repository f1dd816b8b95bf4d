// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The Linux backends' categories: which session sources are on or off and why
// (tetherling.session), the overlay window (tetherling.overlay), the desktop's autostart entry
// and frontmost window (tetherling.desktop), the tray host (tetherling.tray), the busy checks'
// unanswered questions (tetherling.busy).
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcOverlay)
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
Q_DECLARE_LOGGING_CATEGORY(lcTray)
Q_DECLARE_LOGGING_CATEGORY(lcBusy)
