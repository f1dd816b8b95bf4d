// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/DelayedCall.h"
#include "app/SplashPresenter.h"
#include "app/WakeMonitor.h"
#include "memory/Clock.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceSchema.h"
#include "memory/PreferenceStore.h"
#include "messages/Catalogue.h"
#include "messages/Selection.h"
#include "platform/FrontmostApplication.h"
#include "settings/LoginItemManager.h"

#include <QPointer>

#include <algorithm>

namespace {

// Turns a wake into a message on screen. At launch the defaults are seeded, the first-run pages
// shown if needed and the monitor started; after that handleWake filters a wake by settings,
// duration and the application in front, and presentWakeMessage picks and records a message before
// handing it to a delayed call. When that call fires, the message is shown, or held in
// m_heldPresentation while the session is locked until sessionLockChanged shows it. Replies from
// the overlay come back through applyReply as warmth changes.
bool coveredBySensitivity(SleepWakeManager::WakeSource source, qint64 sensitivity)
{
    // The levels add up: 0 or less lets through system sleep alone, 1 adds display sleep, 2 and
    // above add the screen lock.
    switch (source) {
    case SleepWakeManager::WakeSource::systemSleep:
        return true;
    case SleepWakeManager::WakeSource::displaySleep:
        return sensitivity > 0;
    case SleepWakeManager::WakeSource::screenLock:
        return sensitivity > 1;
    }
    return false;
}

// The monitor's "the clock went back" value: it reacts whatever the grace period.
constexpr double clockWentBack = -1.0;

} // namespace

// An identifier without a row here yields an empty list, which isMeetingAppActive can never match.
// A new meeting application therefore needs both an entry in meetingAppBundleIdentifiers and its
// desktop names here.
QStringList AppDelegate::desktopIdentities(const QString& bundleIdentifier)
{
    if (bundleIdentifier == u"us.zoom.xos")
        return {QStringLiteral("zoom"), QStringLiteral("us.zoom.Zoom")};
    if (bundleIdentifier == u"com.microsoft.teams")
        return {QStringLiteral("teams-for-linux"), QStringLiteral("Microsoft Teams - Preview")};
    return {};
}

AppDelegate::AppDelegate(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators))
{
    // Calling an empty std::function throws, so the built-in catalogue fills the gap before any
    // wake can ask for messages.
    if (!m_collaborators.catalogue)
        m_collaborators.catalogue
            = [](MessageBracket bracket) { return catalogueMessages(bracket); };
    connect(&m_collaborators.monitor, &WakeMonitor::sessionLockChanged, this,
        &AppDelegate::sessionLockChanged);
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    seedDefaultSettings();

    // The flag is read after seeding, so a default is already in place on a first run. The pages
    // do not hold up the launch: the monitor starts below while they may still be open.
    if (!m_collaborators.store.boolValue(Preferences::onboardingCompleted.name)) {
        m_collaborators.splash.showOnboarding([self = QPointer(this)] {
            if (self)
                self->finishOnboarding();
        });
    }

    // The callback goes in before the monitor starts, so no wake can find it missing.
    m_collaborators.monitor.setWakeCallback(
        [self = QPointer(this)](WakeSource source, double durationSeconds) {
            if (self)
                self->handleWake(source, durationSeconds);
        });
    m_collaborators.monitor.startObserving();
}

void AppDelegate::seedDefaultSettings()
{
    seedDefaultPreferences(m_collaborators.store);
}

void AppDelegate::finishOnboarding()
{
    m_collaborators.store.setBool(Preferences::onboardingCompleted.name, true);
    m_collaborators.splash.dismiss();
    LoginItemManager loginItems(m_collaborators.loginItems);
    // Asked first, so an entry that is already enabled is not written again.
    if (!loginItems.isLaunchAtLoginEnabled())
        loginItems.setLaunchAtLogin(true);
}

// The stored settings and the duration are checked first, so the desktop is asked for its
// frontmost application only when the wake would otherwise lead to a message.
void AppDelegate::handleWake(WakeSource source, double durationSeconds)
{
    const PreferenceStore& store = m_collaborators.store;
    if (!store.boolValue(Preferences::tetherlingEnabled.name))
        return;
    if (!coveredBySensitivity(source, store.integerValue(Preferences::sensitivityLevel.name)))
        return;

    // Below one minute counts as one; a hand-edited huge value stays huge instead of wrapping.
    const qint64 graceMinutes = std::clamp(
        store.integerValue(Preferences::gracePeriodMinutes.name), qint64 {1}, maxGraceMinutes);
    const qint64 thresholdSeconds = graceMinutes * 60;
    // A stored grace period of 0 is raised to 1 minute, so 59 seconds returns here and 60 goes on.
    // Writing the test as a negated >= also turns away a NaN duration, which a plain < would let
    // through.
    if (durationSeconds != clockWentBack
        && !(durationSeconds >= static_cast<double>(thresholdSeconds)))
        return;

    if (isMeetingAppActive())
        return;
    presentWakeMessage(durationSeconds);
}

void AppDelegate::presentWakeMessage(double durationSeconds)
{
    MessageHistory& history = m_collaborators.history;
    const MessageBracket bracket = bracketForDuration(durationSeconds);
    // Read once: the selection and the overlay's tone must agree on it.
    const qint64 warmth = history.currentWarmth();
    const QList<TaggedMessage> candidates = candidateMessages(
        m_collaborators.catalogue(bracket), Platform::mac, warmth, durationSeconds);
    // No value means there was nothing to pick; the wake then leaves no trace in the history or
    // the timestamp.
    const std::optional<TaggedMessage> message = history.pickMessage(candidates, bracket);
    if (!message)
        return;

    // The tone of the warmth, not the message's own: they differ when the selection fell back.
    Presentation presentation {
        message->text, message->dismissButtons, bracket, toneForWarmth(warmth)};
    // Recorded now rather than when shown, so the message counts as seen even if the session is
    // locked in half a second and the overlay has to wait.
    history.markSeen(message->text, bracket);
    history.recordEvent(message->text, bracket, durationSeconds);
    m_collaborators.store.setDouble(
        Preferences::lastWakeTimestamp.name, m_collaborators.clock.now());

    // The lambda owns its copy of the presentation, so later wakes cannot change what this one
    // shows.
    m_collaborators.delayedCall.callAfter(
        presentationDelay, [self = QPointer(this), presentation = std::move(presentation)] {
            if (self)
                self->presentUnlessLocked(presentation);
        });
}

bool AppDelegate::isMeetingAppActive() const
{
    const QStringList frontmost = m_collaborators.frontmost.frontmostIdentifiers();
    for (const QString& bundleIdentifier : meetingAppBundleIdentifiers) {
        const QStringList identities = desktopIdentities(bundleIdentifier);
        const bool inFront
            = std::any_of(identities.cbegin(), identities.cend(), [&](const QString& identity) {
                  // The whole name must match, apart from upper and lower case; a longer name that
                  // merely contains "zoom" does not count.
                  return frontmost.contains(identity, Qt::CaseInsensitive);
              });
        if (inFront)
            return true;
    }
    return false;
}

void AppDelegate::applyReply(qint64 delta)
{
    m_collaborators.history.adjustWarmth(delta);
}

void AppDelegate::presentUnlessLocked(const Presentation& presentation)
{
    // Behind the lock screen the overlay would time out unseen: keep it for the unlock.
    if (m_collaborators.monitor.isSessionLocked()) {
        // Overwrites a message already waiting, so one unlock brings up one overlay and not a
        // queue of them.
        m_heldPresentation = presentation;
        return;
    }
    // A newer message is about to be shown, so an older held one is dropped and cannot appear at
    // the next unlock.
    m_heldPresentation.reset();
    show(presentation);
}

void AppDelegate::show(const Presentation& presentation)
{
    m_collaborators.splash.showSplash(presentation.text, presentation.dismissButtons,
        presentation.bracket, presentation.tone, [self = QPointer(this)](qint64 delta) {
            if (self)
                self->applyReply(delta);
        });
}

void AppDelegate::sessionLockChanged(bool locked)
{
    if (locked || !m_heldPresentation)
        return;
    // The held message is moved out and cleared before showing, so a further unlock signal finds
    // nothing and does not show it twice.
    const Presentation presentation = *std::exchange(m_heldPresentation, std::nullopt);
    show(presentation);
}
