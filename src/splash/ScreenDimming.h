// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OverlayWindow.h"
#include "splash/OverlayBackdrop.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>

// What DimmingView.qml presents: the gradient alone.
class BackdropModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen dimming")
    Q_PROPERTY(QColor topColor READ topColor CONSTANT)
    Q_PROPERTY(QColor bottomColor READ bottomColor CONSTANT)

public:
    explicit BackdropModel(OverlayBackdrop backdrop, QObject* parent = nullptr);

    QColor topColor() const { return m_backdrop.top; }
    QColor bottomColor() const { return m_backdrop.bottom; }

private:
    OverlayBackdrop m_backdrop;
};

// The plain windows that dim every screen but the overlay's while the overlay is shown: the
// overlay's gradient, no text, no buttons, never focused. One window per screen, keyed by the
// screen's name; they fade in and out with the overlay. Owned by the splash controller;
// `windowing` must outlive it. Main thread only.
class ScreenDimming
{
public:
    explicit ScreenDimming(OverlayWindowing& windowing);
    ~ScreenDimming();

    // Starts dimming every screen of `screens` but `overlayScreen` with `backdrop`; the
    // windows fade in over `fadeInSeconds`. Removes the windows of an earlier start first.
    void start(const QList<OverlayScreen>& screens, const QString& overlayScreen,
        OverlayBackdrop backdrop, double fadeInSeconds);
    // Follows the screens as they are now: a screen that came gets a window fading in (unless
    // the dimming is fading out), one that went loses its window, one that changed is covered
    // again; the overlay's own screen is never dimmed.
    void follow(const QList<OverlayScreen>& screens, const QString& overlayScreen);
    // Fades every window out over `seconds`; they stay until clear().
    void fadeOut(double seconds);
    // Removes every window at once.
    void clear();

    bool isEmpty() const { return m_windows.empty(); }

private:
    struct Dimmed
    {
        OverlayScreen screen;
        std::unique_ptr<OverlayWindow> window;
    };

    void dim(const OverlayScreen& screen);

    OverlayWindowing& m_windowing;
    std::optional<OverlayBackdrop> m_backdrop;
    double m_fadeInSeconds = 0;
    bool m_fadingOut = false;
    std::map<QString, Dimmed> m_windows;
};
