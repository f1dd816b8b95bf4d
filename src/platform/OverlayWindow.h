// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The windowing layer under the full-screen overlay: a borderless window above everything that
// never takes focus, and timed fades. The splash controller decides when
// windows come and go; this layer only carries it out. Everything runs on the main thread.

// One screen as the overlay sees it. Coordinates are the desktop's (Qt's device-independent
// pixels), the same for every query of this layer.
struct OverlayScreen
{
    QString name; // the output's or monitor's name, made unique among the screens of one time
    QRect geometry; // the whole rectangle, not its work area

    bool operator==(const OverlayScreen&) const = default;
};

// What an overlay window shows: a QML component whose root item fills the window and takes
// `model` as its required property "model".
struct OverlayContent
{
    QUrl source;
    std::unique_ptr<QObject> model;
};

// One overlay window. Destroying it takes it off the screen at once, cancels a running fade
// (whose completion then never runs) and releases the content with its callbacks.
class OverlayWindow
{
public:
    virtual ~OverlayWindow() = default;

    virtual void setOpacity(double opacity) = 0;
    // Puts the window in front of every other window without activating the application.
    virtual void showWithoutActivating() = 0;
    // Moves the opacity to `target` over `seconds`; `completion` runs once, after the fade ends,
    // unless another fade replaces this one or the window is destroyed first.
    virtual void animateOpacity(double target, double seconds, std::function<void()> completion)
        = 0;
    // Moves and resizes the window to cover `screen` exactly, keeping its content, its opacity
    // and a running fade.
    virtual void cover(const OverlayScreen& screen) = 0;
};

class OverlayWindowing
{
public:
    virtual ~OverlayWindowing() = default;

    // Every screen, the primary one first; empty without a screen.
    virtual QList<OverlayScreen> screens() const = 0;
    // Where the window with the keyboard focus is, and where the pointer is, as far as the
    // session tells an application (X11 and XWayland do; native Wayland does not): none when
    // it is not known.
    virtual std::optional<QRect> focusedWindowGeometry() const = 0;
    virtual std::optional<QPoint> pointerPosition() const = 0;
    // `changed` runs, from the event loop, after screens were added or removed or changed
    // their geometry; a burst of changes may come as one call. Replaces an earlier handler.
    virtual void setScreensChangedHandler(std::function<void()> changed) = 0;

    // A hidden window of opacity 0 covering `screen` and showing `content`.
    virtual std::unique_ptr<OverlayWindow> createWindow(
        const OverlayScreen& screen, OverlayContent content)
        = 0;
};

// The platform's implementation (Qt Quick windows on Linux). Needs a QGuiApplication.
std::unique_ptr<OverlayWindowing> createOverlayWindowing();
