// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OverlayPlatform.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

bool prepareOverlayPlatform()
{
    // Native Wayland (xdg-shell, all Qt 6.4 reaches) offers no window that stays above the
    // others without taking focus; XWayland does, so prefer it when the session has it, and
    // fall back to Wayland when it refuses us. Without an X display Qt picks Wayland itself.
    const bool chooseXcb = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !qEnvironmentVariableIsEmpty("DISPLAY")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (chooseXcb)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    // Qt Quick's software renderer: on this kind of machine a full-screen overlay through GL
    // (llvmpipe) took three times the memory and showed its first frame three times later.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return chooseXcb;
}
