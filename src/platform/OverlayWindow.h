// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The windowing layer under the full-screen overlay: a borderless window above everything that
// never takes focus, and timed fades. The splash controller decides when
// windows come and go; this layer only carries it out. Everything runs on the main thread.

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
};

class OverlayWindowing
{
public:
    virtual ~OverlayWindowing() = default;

    // The whole rectangle of the main screen (not its work area), or none without a screen.
    virtual std::optional<QRect> mainScreenGeometry() const = 0;
    // A hidden window of opacity 0 covering `geometry` and showing `content`.
    virtual std::unique_ptr<OverlayWindow> createWindow(
        const QRect& geometry, OverlayContent content)
        = 0;
};

// The platform's implementation (Qt Quick windows on Linux). Needs a QGuiApplication.
std::unique_ptr<OverlayWindowing> createOverlayWindowing();
