// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>

struct xcb_connection_t;

// Where the window that the window manager calls active (_NET_ACTIVE_WINDOW on the first
// root window) is, in the root window's device pixels. None without a window manager that
// says, with no active window, or when the window is gone.
std::optional<QRect> activeWindowGeometry(xcb_connection_t* connection);
