// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/DelayedCall.h"
#include "messages/MessageModel.h"
#include "platform/OverlayWindow.h"
#include "splash/ScreenDimming.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Owns the one full-screen overlay panel: the wake splash or other content (the first-run
// pages). Every show first removes the panel already there, at once; a panel fades in over
// 0.8 s and out over 0.4 s; a splash closes itself after 30 s. The panel goes on the screen the
// user is on (chooseMainScreen); when asked, the other screens are dimmed while it is shown. It
// follows the screens while shown: it moves on, state and timer kept, when its screen goes away,
// and covers its screen again when that changes size. All calls on the main thread.
class SplashWindowController : public QObject
{
    Q_OBJECT

public:
    static constexpr double fadeInSeconds = 0.8;
    static constexpr double fadeOutSeconds = 0.4;
    static constexpr std::chrono::milliseconds autoDismissDelay {30'000};

    // `windowing` and `delayedCall` must outlive the controller.
    SplashWindowController(
        OverlayWindowing& windowing, DelayedCall& delayedCall, QObject* parent = nullptr);
    ~SplashWindowController() override;

    // Asked at each show whether to dim the other screens; never, until this is set.
    void setDimOtherScreens(std::function<bool()> wanted);

    // The process's controller over the real windowing layer (made in app/main.cpp); created on
    // first use, never destroyed. Needs a QGuiApplication.
    static SplashWindowController& shared();

    // Shows the wake splash. `onDismiss` gets the delta of each reply pressed, before the panel
    // starts to fade out; it is never called once another show has begun, nor on the timeout.
    void showSplash(const QString& message, const QList<DismissButton>& dismissButtons,
        MessageBracket bracket, Tone tone, std::function<void(qint64 delta)> onDismiss);
    // Shows other content, with no timer: it stays until dismiss() or another show. Dimmed
    // screens show `backdrop`, the content's own background.
    void showContent(OverlayContent content, const OverlayBackdrop& backdrop);
    // Cancels the timer and fades the panel out, then removes it. Harmless when idle.
    void dismiss();
    // Cancels the timer and removes the panel at once. Harmless when idle.
    void closeImmediately();
    // A panel is held (fading in, visible or fading out).
    bool isShowing() const;

private:
    void presentPanel(OverlayContent content, const OverlayBackdrop& backdrop,
        std::optional<std::chrono::milliseconds> autoDismissAfter);
    void followScreens();

    OverlayWindowing& m_windowing;
    DelayedCall& m_delayedCall;
    std::function<bool()> m_dimOtherScreens;
    std::unique_ptr<OverlayWindow> m_window;
    OverlayScreen m_screen; // the one m_window covers
    ScreenDimming m_dimming;
    std::unique_ptr<PendingCall> m_dismissTimer;
    // Tells a late fade-out completion whether the panel it faded is still the one held.
    quint64 m_panelSerial = 0;
};
