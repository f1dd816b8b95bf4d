// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"

// The overlay over Qt Quick: one QQuickView per window, with its own QML engine, so closing a
// window gives back everything it took. On X11 (XWayland included) it is a frameless tool
// window above the others that never takes focus, on every desktop and in no taskbar; on a
// native Wayland session, where nothing better exists, a full-screen window.
class QuickOverlayWindowing final : public OverlayWindowing
{
public:
    std::optional<QRect> mainScreenGeometry() const override;
    std::unique_ptr<OverlayWindow> createWindow(
        const QRect& geometry, OverlayContent content) override;
};
