// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WakeReaction.h"

#include "app/SplashPresenter.h"
#include "memory/Clock.h"
#include "memory/DelayedCall.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceSchema.h"
#include "memory/PreferenceStore.h"
#include "memory/TimestampStore.h"
#include "messages/Catalogue.h"
#include "messages/Selection.h"
#include "platform/DoNotDisturb.h"
#include "platform/FrontmostApplication.h"
#include "platform/IdleInhibitors.h"

#include <QPointer>

#include <algorithm>

namespace {

bool coveredBySensitivity(SleepWakeManager::WakeSource source, qint64 sensitivity)
{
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

// A "Stay quiet when" switch: on unless it holds false (absent or unreadable is its default).
bool switchedOn(const PreferenceStore& store, const PreferenceKey& key)
{
    const std::optional<QJsonValue> stored = store.value(key.name);
    if (!stored || !(stored->isBool() || stored->isDouble()))
        return key.defaultValue.toBool();
    return store.boolValue(key.name);
}

} // namespace

WakeReaction::WakeReaction(Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators))
    , m_pause(m_collaborators.store, m_collaborators.clock)
{
    if (!m_collaborators.catalogue)
        m_collaborators.catalogue
            = [](MessageBracket bracket) { return catalogueMessages(bracket); };
    connect(
        &m_collaborators.monitor, &SleepWakeManager::wakeAccepted, this, &WakeReaction::handleWake);
    connect(&m_collaborators.monitor, &SleepWakeManager::sessionLockChanged, this,
        &WakeReaction::sessionLockChanged);
}

WakeReaction::~WakeReaction() = default;

void WakeReaction::handleWake(WakeSource source, double durationSeconds)
{
    const PreferenceStore& store = m_collaborators.store;
    if (!store.boolValue(Preferences::tetherlingEnabled.name))
        return;
    // A pause is the switch off for a while: nothing more is read.
    if (m_pause.isPaused())
        return;
    if (!coveredBySensitivity(source, store.integerValue(Preferences::sensitivityLevel.name)))
        return;

    // Below one minute counts as one; a hand-edited huge value stays huge instead of wrapping.
    const qint64 graceMinutes = std::clamp(
        store.integerValue(Preferences::gracePeriodMinutes.name), qint64 {1}, maxGraceMinutes);
    const qint64 thresholdSeconds = graceMinutes * 60;
    if (durationSeconds != TimestampStore::clockWentBack
        && !(durationSeconds >= static_cast<double>(thresholdSeconds)))
        return;

    if (const std::optional<QuietReason> reason = quietReason()) {
        Q_EMIT stayedQuiet(m_collaborators.clock.now(), *reason);
        return;
    }
    presentWakeMessage(durationSeconds);
}

void WakeReaction::presentWakeMessage(double durationSeconds)
{
    MessageHistory& history = m_collaborators.history;
    const MessageBracket bracket = bracketForDuration(durationSeconds);
    // Read once: the selection and the overlay's tone must agree on it.
    const qint64 warmth = history.currentWarmth();
    const QList<TaggedMessage> candidates = candidateMessages(
        m_collaborators.catalogue(bracket), Device::desktop, warmth, durationSeconds);
    const std::optional<TaggedMessage> message = history.pickMessage(candidates, bracket);
    if (!message)
        return;

    // The tone of the warmth, not the message's own: they differ when the selection fell back.
    Presentation presentation {
        message->text, message->dismissButtons, bracket, toneForWarmth(warmth)};

    // The delay starts first; the writes land and the window is built while it runs, so the
    // first frame follows the delay closely. Each pending call carries its own presentation and
    // goes with the reaction.
    std::erase_if(m_pendingPresentations,
        [](const std::unique_ptr<PendingCall>& call) { return !call->isPending(); });
    m_pendingPresentations.push_back(m_collaborators.delayedCall.callAfter(
        presentationDelay, [this, presentation] { presentUnlessLocked(presentation); }));
    history.markSeen(message->text, bracket);
    history.recordEvent(message->text, bracket, durationSeconds);
    m_collaborators.store.setDouble(
        Preferences::lastWakeTimestamp.name, m_collaborators.clock.now());
    Q_EMIT messageRecorded();
    if (!m_collaborators.monitor.isSessionLocked())
        m_collaborators.splash.prepareSplash(presentation.text, presentation.dismissButtons,
            presentation.bracket, presentation.tone, replyHandler());
}

bool WakeReaction::isMeetingAppActive() const
{
    const QStringList frontmost = m_collaborators.frontmost.frontmostIdentifiers();
    return std::any_of(meetingAppIdentities.cbegin(), meetingAppIdentities.cend(),
        [&](const QString& identity) { return frontmost.contains(identity, Qt::CaseInsensitive); });
}

std::optional<WakeReaction::QuietReason> WakeReaction::quietReason() const
{
    const PreferenceStore& store = m_collaborators.store;
    // The window in front is asked first: it is local and quick; the D-Bus questions follow.
    if (switchedOn(store, Preferences::quietWhenMeeting) && isMeetingAppActive())
        return QuietReason::meetingApp;
    if (switchedOn(store, Preferences::quietWhenFullScreen)
        && m_collaborators.frontmost.frontmostIsFullScreen())
        return QuietReason::fullScreen;
    if (switchedOn(store, Preferences::quietWhenDoNotDisturb)
        && m_collaborators.doNotDisturb.isOn())
        return QuietReason::doNotDisturb;
    if (switchedOn(store, Preferences::quietWhenScreenKeptAwake)
        && m_collaborators.idleInhibitors.heldByAnotherProgram())
        return QuietReason::screenKeptAwake;
    return std::nullopt;
}

QString WakeReaction::quietReasonText(QuietReason reason)
{
    switch (reason) {
    case QuietReason::meetingApp:
        return QStringLiteral("a meeting app was in front");
    case QuietReason::fullScreen:
        return QStringLiteral("a window was full screen");
    case QuietReason::doNotDisturb:
        return QStringLiteral("do not disturb was on");
    case QuietReason::screenKeptAwake:
        return QStringLiteral("another app kept the screen awake");
    }
    return {};
}

void WakeReaction::applyReply(qint64 delta)
{
    m_collaborators.history.adjustWarmth(delta);
}

void WakeReaction::presentUnlessLocked(const Presentation& presentation)
{
    // Behind the lock screen the overlay would time out unseen: keep it for the unlock.
    if (m_collaborators.monitor.isSessionLocked()) {
        m_heldPresentation = presentation;
        m_collaborators.splash.discardPreparedSplash();
        return;
    }
    m_heldPresentation.reset();
    show(presentation);
}

void WakeReaction::show(const Presentation& presentation)
{
    m_collaborators.splash.showSplash(presentation.text, presentation.dismissButtons,
        presentation.bracket, presentation.tone, replyHandler());
}

std::function<void(qint64)> WakeReaction::replyHandler()
{
    return [self = QPointer(this)](qint64 delta) {
        if (self)
            self->applyReply(delta);
    };
}

void WakeReaction::sessionLockChanged(bool locked)
{
    if (locked || !m_heldPresentation)
        return;
    const Presentation presentation = *std::exchange(m_heldPresentation, std::nullopt);
    show(presentation);
}
