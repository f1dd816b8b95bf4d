// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"
#include "wake/SleepWakeManager.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>

class Clock;
class DelayedCall;
class FrontmostApplication;
class LoginItems;
class MessageHistory;
class PreferenceStore;
class SplashPresenter;
class WakeMonitor;

// Wires the app together at launch and turns each wake into at most one overlay message.
// One per process, created once the QApplication exists; it reaches every collaborator through
// the references it was given, and callbacks it hands out hold it weakly. Main thread only.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    using WakeSource = SleepWakeManager::WakeSource;

    // The video-meeting applications in front of which the app keeps quiet.
    static inline const QStringList meetingAppBundleIdentifiers
        = {QStringLiteral("us.zoom.xos"), QStringLiteral("com.microsoft.teams")};
    // The names a Linux desktop knows a meeting application by (window class, Flatpak id).
    static QStringList desktopIdentities(const QString& bundleIdentifier);

    static constexpr std::chrono::milliseconds presentationDelay {500};
    // Above this many minutes the grace period is held here, so minutes * 60 fits in 64 bits.
    static constexpr qint64 maxGraceMinutes = std::numeric_limits<qint64>::max() / 60;

    // What the delegate works with. Everything must outlive the delegate.
    struct Collaborators
    {
        PreferenceStore& store;
        MessageHistory& history;
        const Clock& clock;
        FrontmostApplication& frontmost;
        DelayedCall& delayedCall;
        SplashPresenter& splash;
        WakeMonitor& monitor;
        LoginItems& loginItems;
        // A bracket's catalogue entries; the built-in catalogue unless a test gives its own.
        std::function<QList<TaggedMessage>(MessageBracket)> catalogue;
    };

    // Over the process's shared instances.
    explicit AppDelegate(QObject* parent = nullptr);
    explicit AppDelegate(Collaborators collaborators, QObject* parent = nullptr);
    ~AppDelegate() override;

    // Launch: writes missing defaults, shows the first-run pages until they were completed,
    // then connects the monitor to handleWake and starts it.
    void applicationDidFinishLaunching();
    void seedDefaultSettings();
    // The end of the first-run pages: records it, fades them out, turns launch at login on.
    void finishOnboarding();

    // One wake from the monitor: reacts only when the app is on, the kind of wake is covered
    // by the sensitivity, the absence reached the grace period (or the clock went back) and
    // no meeting application is in front.
    void handleWake(WakeSource source, double durationSeconds);
    // Picks, records and, half a second later, shows a message for an absence. When the
    // session is locked by then, the message waits for the unlock (only the latest one).
    void presentWakeMessage(double durationSeconds);
    bool isMeetingAppActive() const;
    // A reply's warmth change.
    void applyReply(qint64 delta);

private:
    // What the delayed presentation carries: values only, never the delegate's state.
    struct Presentation
    {
        QString text;
        QList<DismissButton> dismissButtons;
        MessageBracket bracket;
        Tone tone;
    };

    void presentUnlessLocked(const Presentation& presentation);
    void show(const Presentation& presentation);
    void sessionLockChanged(bool locked);

    Collaborators m_collaborators;
    std::optional<Presentation> m_heldPresentation;
};
