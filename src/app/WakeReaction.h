// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PauseSchedule.h"
#include "messages/MessageModel.h"
#include "wake/SleepWakeManager.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class DelayedCall;
class DoNotDisturb;
class FrontmostApplication;
class IdleInhibitors;
class MessageHistory;
class PendingCall;
class PreferenceStore;
class SplashPresenter;

// Turns each wake the monitor accepts into at most one overlay message: it checks the rules,
// picks and records the message, and shows it half a second later (after the unlock, when the
// session is locked by then). One per process; it reaches every collaborator through the
// references it was given, and callbacks it hands out hold it weakly. Main thread only.
class WakeReaction : public QObject
{
    Q_OBJECT

public:
    using WakeSource = SleepWakeManager::WakeSource;

    // The names a desktop knows the video-meeting applications by (window class, Flatpak id),
    // in front of which the app keeps quiet: Zoom, then Microsoft Teams.
    static inline const QStringList meetingAppIdentities = {QStringLiteral("zoom"),
        QStringLiteral("us.zoom.Zoom"), QStringLiteral("com.microsoft.Teams"),
        QStringLiteral("teams-for-linux"), QStringLiteral("Microsoft Teams - Preview")};

    // Why a wake that passed every other rule stayed quiet: the user is busy. In the order
    // they are checked; each has its own switch under "Stay quiet when".
    enum class QuietReason { meetingApp, fullScreen, doNotDisturb, screenKeptAwake };
    Q_ENUM(QuietReason)
    // How the panel says it: "do not disturb was on".
    static QString quietReasonText(QuietReason reason);

    static constexpr std::chrono::milliseconds presentationDelay {500};
    // Above this many minutes the grace period is held here, so minutes * 60 fits in 64 bits.
    static constexpr qint64 maxGraceMinutes = std::numeric_limits<qint64>::max() / 60;

    // What the reaction works with. Everything must outlive it.
    struct Collaborators
    {
        PreferenceStore& store;
        MessageHistory& history;
        const Clock& clock;
        FrontmostApplication& frontmost;
        DoNotDisturb& doNotDisturb;
        IdleInhibitors& idleInhibitors;
        DelayedCall& delayedCall;
        SplashPresenter& splash;
        // Its wakeAccepted and sessionLockChanged are connected at construction.
        SleepWakeManager& monitor;
        // A bracket's catalogue entries; the built-in catalogue unless a test gives its own.
        std::function<QList<TaggedMessage>(MessageBracket)> catalogue;
    };

    explicit WakeReaction(Collaborators collaborators, QObject* parent = nullptr);
    ~WakeReaction() override;

    // One wake from the monitor: reacts only when the app is on and not paused, the kind of
    // wake is covered by the sensitivity, the absence reached the grace period (or the clock
    // went back) and the user is not busy (quietReason).
    void handleWake(WakeSource source, double durationSeconds);
    // Picks, records and, half a second later, shows a message for an absence. When the
    // session is locked by then, the message waits for the unlock (only the latest one). A
    // presentation still pending when the reaction is destroyed never shows.
    void presentWakeMessage(double durationSeconds);
    bool isMeetingAppActive() const;
    // The first reason, among those switched on, to keep this wake quiet; none when the user
    // is not busy. Each source answers within a bounded time.
    std::optional<QuietReason> quietReason() const;
    // A reply's warmth change.
    void applyReply(qint64 delta);

Q_SIGNALS:
    // A wake at `at` (seconds since 1970) passed every rule but stayed quiet for `reason`;
    // nothing was recorded.
    void stayedQuiet(double at, WakeReaction::QuietReason reason);
    // A wake's message was recorded; its overlay follows.
    void messageRecorded();

private:
    // What the delayed presentation carries: values only, never the reaction's state.
    struct Presentation
    {
        QString text;
        QList<DismissButton> dismissButtons;
        MessageBracket bracket;
        Tone tone;
    };

    void presentUnlessLocked(const Presentation& presentation);
    void show(const Presentation& presentation);
    std::function<void(qint64)> replyHandler();
    void sessionLockChanged(bool locked);

    Collaborators m_collaborators;
    PauseSchedule m_pause;
    std::vector<std::unique_ptr<PendingCall>> m_pendingPresentations;
    std::optional<Presentation> m_heldPresentation;
};
