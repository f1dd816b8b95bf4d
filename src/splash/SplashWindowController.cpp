// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/SplashWindowController.h"

#include "splash/SplashLog.h"
#include "splash/SplashModel.h"

#include <QPointer>

namespace {

const QUrl splashViewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Splash/SplashView.qml"));

} // namespace

SplashWindowController::SplashWindowController(
    OverlayWindowing& windowing, DelayedCall& delayedCall, QObject* parent)
    : QObject(parent)
    , m_windowing(windowing)
    , m_delayedCall(delayedCall)
{
}

SplashWindowController::~SplashWindowController() = default;

void SplashWindowController::showSplash(const QString& message,
    const QList<DismissButton>& dismissButtons, MessageBracket bracket, Tone tone,
    std::function<void(qint64)> onDismiss)
{
    closeImmediately();
    // A press that reaches a panel already replaced (a queued click) is not a reply, and a
    // second press while the panel fades out must not apply its delta again.
    const quint64 serial = m_panelSerial + 1;
    auto answered = std::make_shared<bool>(false);
    auto reply = [onDismiss = std::move(onDismiss), self = QPointer(this), serial, answered](
                     qint64 delta) {
        if ((self && self->m_panelSerial != serial) || *answered)
            return;
        *answered = true;
        if (onDismiss)
            onDismiss(delta);
        if (self)
            self->dismiss();
    };
    presentPanel({splashViewUrl,
                     std::make_unique<SplashModel>(
                         message, dismissButtons, bracket, tone, std::move(reply))},
        autoDismissDelay);
}

void SplashWindowController::showContent(OverlayContent content)
{
    closeImmediately();
    presentPanel(std::move(content), std::nullopt);
}

void SplashWindowController::presentPanel(
    OverlayContent content, std::optional<std::chrono::milliseconds> autoDismissAfter)
{
    const std::optional<QRect> screen = m_windowing.mainScreenGeometry();
    if (!screen) {
        qCDebug(lcSplash) << "no screen: the overlay is not shown";
        return;
    }
    m_window = m_windowing.createWindow(*screen, std::move(content));
    ++m_panelSerial;
    m_window->setOpacity(0.0);
    m_window->showWithoutActivating();
    m_window->animateOpacity(1.0, fadeInSeconds, {});
    if (autoDismissAfter) {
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
    m_window->animateOpacity(0.0, fadeOutSeconds, [self = QPointer(this), serial = m_panelSerial] {
        if (self && self->m_window && self->m_panelSerial == serial)
            self->m_window.reset();
    });
}

void SplashWindowController::closeImmediately()
{
    m_dismissTimer.reset();
    m_window.reset();
}

bool SplashWindowController::isShowing() const
{
    return m_window != nullptr;
}
