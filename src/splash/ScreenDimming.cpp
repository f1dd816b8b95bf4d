// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash/ScreenDimming.h"

#include <QSet>

namespace {

// Keeps one dimming window for each screen other than the overlay's, in a map keyed by screen
// name. start() stores the gradient and fade time, then leaves the creation of windows to
// follow(), which compares the map with the current screens and can be called again whenever they
// change. A set m_backdrop marks dimming as active until clear() resets it.
const QUrl dimmingViewUrl(QStringLiteral("qrc:/qt/qml/Tetherling/Splash/DimmingView.qml"));

} // namespace

BackdropModel::BackdropModel(OverlayBackdrop backdrop, QObject* parent)
    : QObject(parent)
    , m_backdrop(std::move(backdrop))
{
}

ScreenDimming::ScreenDimming(OverlayWindowing& windowing)
    : m_windowing(windowing)
{
}

ScreenDimming::~ScreenDimming() = default;

void ScreenDimming::start(const QList<OverlayScreen>& screens, const QString& overlayScreen,
    OverlayBackdrop backdrop, double fadeInSeconds)
{
    // Also resets m_fadingOut, without which follow() would create no windows after an earlier
    // fade-out.
    clear();
    m_backdrop = std::move(backdrop);
    m_fadeInSeconds = fadeInSeconds;
    follow(screens, overlayScreen);
}

void ScreenDimming::follow(const QList<OverlayScreen>& screens, const QString& overlayScreen)
{
    if (!m_backdrop)
        return;
    QSet<QString> wanted;
    for (const OverlayScreen& screen : screens) {
        if (screen.name == overlayScreen)
            continue;
        wanted.insert(screen.name);
        const auto found = m_windows.find(screen.name);
        if (found == m_windows.end()) {
            // While fading out, a new screen gets no window, but windows already there still
            // follow their screens.
            if (!m_fadingOut)
                dim(screen);
        } else if (found->second.screen != screen) {
            found->second.screen = screen;
            found->second.window->cover(screen);
        }
    }
    // Drops screens that went away and the one the overlay moved to. With screens A and B, moving
    // the overlay from A to B dims A and removes B's window here.
    std::erase_if(m_windows, [&](const auto& entry) { return !wanted.contains(entry.first); });
}

void ScreenDimming::fadeOut(double seconds)
{
    m_fadingOut = true;
    for (auto& [name, dimmed] : m_windows)
        dimmed.window->animateOpacity(0.0, seconds, {});
}

void ScreenDimming::clear()
{
    m_windows.clear();
    m_backdrop.reset();
    m_fadingOut = false;
}

void ScreenDimming::dim(const OverlayScreen& screen)
{
    // Each window owns its own model; m_backdrop is kept for screens that appear later. follow()
    // has already checked that it is set.
    auto window = m_windowing.createWindow(
        screen, {dimmingViewUrl, std::make_unique<BackdropModel>(*m_backdrop)});
    // Transparent before it is shown, so the window does not flash at full opacity before the
    // fade.
    window->setOpacity(0.0);
    window->showWithoutActivating();
    window->animateOpacity(1.0, m_fadeInSeconds, {});
    m_windows.insert_or_assign(screen.name, Dimmed {screen, std::move(window)});
}
