// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OverlayPlatform.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

void prepareOverlayPlatform()
{
    // Native Wayland offers no window that stays above the others without taking focus;
    // XWayland does, so prefer it when the session has it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
