// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashWindowController.h"

#include "splash/MainScreen.h"
#include "splash/SplashLog.h"
#include "splash/SplashModel.h"
#include "splash/SplashPalette.h"

#include <QPointer>

#include <algorithm>

namespace {

// Runs the life of the single overlay panel: choose a screen, create the window, fade it in, and
// later fade it out and remove it. Both kinds of show clear the old panel and then go through
// presentPanel(), which also starts the dimming and, for a splash, the timer. Timer, replies and
// fade-outs finish later, so they hold a QPointer to the controller, and m_panelSerial tells
// replies and fade-outs whether their panel is still the current one.
const QUrl splashViewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Splash/SplashView.qml"));

} // namespace

SplashWindowController::SplashWindowController(
    OverlayWindowing& windowing, DelayedCall& delayedCall, QObject* parent)
    : QObject(parent)
    , m_windowing(windowing)
    , m_delayedCall(delayedCall)
    , m_dimming(windowing)
{
    m_windowing.setScreensChangedHandler([self = QPointer(this)] {
        if (self)
            self->followScreens();
    });
}

SplashWindowController::~SplashWindowController()
{
    // The windowing layer outlives the controller, so the handler must not stay behind with it.
    m_windowing.setScreensChangedHandler({});
}

void SplashWindowController::setDimOtherScreens(std::function<bool()> wanted)
{
    m_dimOtherScreens = std::move(wanted);
}

void SplashWindowController::showSplash(const QString& message,
    const QList<DismissButton>& dismissButtons, MessageBracket bracket, Tone tone,
    std::function<void(qint64)> onDismiss)
{
    closeImmediately();
    // A press that reaches a panel already replaced (a queued click) is not a reply, and a
    // second press while the panel fades out must not apply its delta again.
    const quint64 serial = m_panelSerial + 1;
    // Shared because SplashModel::reply() calls a copy of the handler. A plain captured bool would
    // be copied with it, and a second press would still see false.
    auto answered = std::make_shared<bool>(false);
    auto reply = [onDismiss = std::move(onDismiss), self = QPointer(this), serial, answered](
                     qint64 delta) {
        // presentPanel() raises the serial to the value captured here. If this panel is number 5,
        // the next one makes it 6 and a late press on 5 is dropped.
        if ((self && self->m_panelSerial != serial) || *answered)
            return;
        *answered = true;
        // The flag is already set, so a press that arrives while onDismiss runs is ignored.
        if (onDismiss)
            onDismiss(delta);
        // onDismiss may have destroyed the controller, so the pointer is tested again.
        if (self)
            self->dismiss();
    };
    const auto [top, bottom] = backgroundColors(bracket, tone);
    presentPanel({splashViewUrl,
                     std::make_unique<SplashModel>(
                         message, dismissButtons, bracket, tone, std::move(reply))},
        {top, bottom}, autoDismissDelay);
}

void SplashWindowController::showContent(OverlayContent content, const OverlayBackdrop& backdrop)
{
    closeImmediately();
    presentPanel(std::move(content), backdrop, std::nullopt);
}

void SplashWindowController::presentPanel(OverlayContent content, const OverlayBackdrop& backdrop,
    std::optional<std::chrono::milliseconds> autoDismissAfter)
{
    const QList<OverlayScreen> screens = m_windowing.screens();
    const std::optional<OverlayScreen> screen = chooseMainScreen(
        screens, m_windowing.focusedWindowGeometry(), m_windowing.pointerPosition());
    // Without a screen nothing is created and no timer starts, so isShowing() stays false and
    // onDismiss is not called.
    if (!screen) {
        qCDebug(lcSplash) << "no screen: the overlay is not shown";
        return;
    }
    m_window = m_windowing.createWindow(*screen, std::move(content));
    m_screen = *screen;
    ++m_panelSerial;
    m_window->setOpacity(0.0);
    m_window->showWithoutActivating();
    m_window->animateOpacity(1.0, fadeInSeconds, {});
    // The full screen list is passed on; the dimming skips the overlay's screen by its name.
    if (m_dimOtherScreens && m_dimOtherScreens())
        m_dimming.start(screens, m_screen.name, backdrop, fadeInSeconds);
    if (autoDismissAfter) {
        // The pending call is held in m_dismissTimer, and resetting that is how dismiss() and
        // closeImmediately() cancel it.
        m_dismissTimer = m_delayedCall.callAfter(*autoDismissAfter, [self = QPointer(this)] {
            if (self)
                self->dismiss();
        });
    }
}

void SplashWindowController::dismiss()
{
    m_dismissTimer.reset();
    if (!m_window)
        return;
    m_dimming.fadeOut(fadeOutSeconds);
    m_window->animateOpacity(0.0, fadeOutSeconds, [self = QPointer(this), serial = m_panelSerial] {
        // A new panel may be shown during the 0.4 s fade. Its serial differs, so the old
        // completion leaves it alone. If dismiss() ran twice, the later completion finds no
        // window.
        if (self && self->m_window && self->m_panelSerial == serial)
            self->closeImmediately();
    });
}

void SplashWindowController::closeImmediately()
{
    m_dismissTimer.reset();
    m_window.reset();
    m_dimming.clear();
}

void SplashWindowController::followScreens()
{
    if (!m_window)
        return;
    const QList<OverlayScreen> screens = m_windowing.screens();
    // With no screen at all there is nowhere to go; the panel waits for one to come.
    if (screens.isEmpty())
        return;
    // The current screen is looked up by name first, so the panel stays put even if the focus has
    // moved to another screen.
    const auto same = std::find_if(screens.begin(), screens.end(),
        [this](const OverlayScreen& screen) { return screen.name == m_screen.name; });
    const std::optional<OverlayScreen> target = same != screens.end()
        ? *same
        : chooseMainScreen(
            screens, m_windowing.focusedWindowGeometry(), m_windowing.pointerPosition());
    // The target is set because the list is not empty. The comparison also catches a screen that
    // kept its name but changed its geometry.
    if (*target != m_screen) {
        qCDebug(lcSplash) << "the overlay follows its screen to" << target->name
                          << target->geometry;
        m_screen = *target;
        m_window->cover(m_screen);
    }
    // Runs even if the panel did not move, since other screens may have come, gone or changed. It
    // does nothing when dimming was not started.
    m_dimming.follow(screens, m_screen.name);
}

bool SplashWindowController::isShowing() const
{
    return m_window != nullptr;
}
