// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Asks the window manager to keep `window` out of the taskbar and the pager, where the
// platform lets an application ask (X11); elsewhere nothing happens. Call before the window is
// first shown.
void keepOutOfTaskbar(QWindow& window);
