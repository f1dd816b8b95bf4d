// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"

#include <QObject>

class QScreen;

// The overlay's view of the screens, as Qt reports them, and of where the user is: on X11
// (XWayland included) the window named by the window manager's _NET_ACTIVE_WINDOW and the
// pointer; a native Wayland compositor tells clients neither, so there both are unknown.
// Needs a QGuiApplication. Main thread only.
class QtOverlayScreens final
{
public:
    QtOverlayScreens();
    ~QtOverlayScreens();

    QList<OverlayScreen> screens() const;
    std::optional<QRect> focusedWindowGeometry() const;
    std::optional<QPoint> pointerPosition() const;
    // `changed` runs once from the event loop after any burst of screens added, removed or
    // changing geometry.
    void setChangedHandler(std::function<void()> changed);

    // The screen of that name now, if it still exists.
    static QScreen* find(const OverlayScreen& screen);

private:
    void watch(QScreen* screen);
    void announce();

    QObject m_context; // ends the connections and a queued announcement with this object
    std::function<void()> m_changed;
    bool m_announcing = false;
};
