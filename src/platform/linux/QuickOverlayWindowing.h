// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"
#include "platform/linux/QtOverlayScreens.h"

// The overlay over Qt Quick: one QQuickView per window, with its own QML engine, so closing a
// window gives back everything it took. On X11 (XWayland included) it is a frameless tool
// window above the others that never takes focus, on every desktop and in no taskbar; on a
// native Wayland session, where nothing better exists, a full-screen window.
class QuickOverlayWindowing final : public OverlayWindowing
{
public:
    QList<OverlayScreen> screens() const override { return m_screens.screens(); }
    std::optional<QRect> focusedWindowGeometry() const override
    {
        return m_screens.focusedWindowGeometry();
    }
    std::optional<QPoint> pointerPosition() const override { return m_screens.pointerPosition(); }
    void setScreensChangedHandler(std::function<void()> changed) override
    {
        m_screens.setChangedHandler(std::move(changed));
    }

    std::unique_ptr<OverlayWindow> createWindow(
        const OverlayScreen& screen, OverlayContent content) override;

private:
    QtOverlayScreens m_screens;
};
