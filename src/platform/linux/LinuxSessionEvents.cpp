// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxSessionEvents.h"

#include "memory/Clock.h"
#include "platform/linux/LockStateMerger.h"
#include "platform/linux/LogindLockedHint.h"
#include "platform/linux/LogindSleepSource.h"
#include "platform/linux/MutterDisplayPower.h"
#include "platform/linux/ResumeDisplayFold.h"
#include "platform/linux/ScreenSaverActive.h"
#include "platform/linux/WaylandDisplayPower.h"
#include "platform/linux/X11ScreenSaverEvents.h"

namespace {
// Key of logind's report in the lock merger. It must differ from the screensavers' service names,
// which are keys in the same set.
const QString lockedHintSource = QStringLiteral("logind");
} // namespace

// Creates the sources with this object as parent and wires them up, but starts none. Lock reports
// pass through m_lock and display reports through m_fold, so listeners get merged changes instead
// of each source's own.
LinuxSessionEvents::LinuxSessionEvents(const Setup& setup, QObject* parent)
    : SessionEvents(parent)
    , m_sleep(new LogindSleepSource(setup.systemBus, this))
    , m_lockedHint(new LogindLockedHint(setup.systemBus, setup.sessionId, this))
    , m_lock(new LockStateMerger(this))
    , m_mutter(new MutterDisplayPower(setup.sessionBus, this))
    , m_x11(new X11ScreenSaverEvents(setup.x11Display, this))
    , m_wayland(new WaylandDisplayPower(this))
    , m_fold(new ResumeDisplayFold(setup.clock, this))
{
    // Each signal is handled synchronously: the sleep time is written before
    // LogindSleepSource lets the machine sleep.
    connect(m_sleep, &LogindSleepSource::willSleep, this, [this] {
        // The fold is told first, so it already knows of the sleep when the listeners of
        // systemWillSleep run.
        m_fold->systemWillSleep();
        Q_EMIT systemWillSleep();
    });
    connect(m_sleep, &LogindSleepSource::didWake, this, [this] {
        m_fold->systemDidWake();
        Q_EMIT systemDidWake();
    });

    connect(m_lockedHint, &LogindLockedHint::reported, this,
        [this](bool locked) { m_lock->setLocked(lockedHintSource, locked); });
    for (const auto& service :
        {ScreenSaverActive::gnome(), ScreenSaverActive::freedesktop(), ScreenSaverActive::xfce()}) {
        auto* screenSaver = new ScreenSaverActive(setup.sessionBus, service, this);
        // Copied into the lambdas, because service refers to an element of a temporary list that
        // is gone after the loop.
        const QString name = service.name;
        connect(screenSaver, &ScreenSaverActive::reported, this,
            [this, name](bool active) { m_lock->setLocked(name, active); });
        connect(
            screenSaver, &ScreenSaverActive::lost, this, [this, name] { m_lock->forget(name); });
        m_screenSavers.push_back(screenSaver);
    }
    // If logind and one screensaver both report locked, screenLocked is emitted once, and
    // screenUnlocked only after both have reported unlocked.
    connect(m_lock, &LockStateMerger::lockedChanged, this, [this](bool locked) {
        if (locked)
            Q_EMIT screenLocked();
        else
            Q_EMIT screenUnlocked();
    });

    connect(m_mutter, &MutterDisplayPower::reported, m_fold, &ResumeDisplayFold::displaysReported);
    connect(m_x11, &X11ScreenSaverEvents::reported, m_fold, &ResumeDisplayFold::displaysReported);
    connect(
        m_wayland, &WaylandDisplayPower::reported, m_fold, &ResumeDisplayFold::displaysReported);
    // This decides whether the X11 source runs, so that Mutter and the X server do not both report
    // display power.
    connect(m_mutter, &MutterDisplayPower::availabilityChanged, this,
        &LinuxSessionEvents::mutterAvailabilityChanged);
    connect(m_fold, &ResumeDisplayFold::screensDidSleep, this, &SessionEvents::screensDidSleep);
    connect(m_fold, &ResumeDisplayFold::screensDidWake, this, &SessionEvents::screensDidWake);
}

LinuxSessionEvents::~LinuxSessionEvents()
{
    // Runs while the sources still exist: QObject deletes its children only after this body has
    // ended.
    stop();
}

void LinuxSessionEvents::start()
{
    if (m_started)
        return;
    // Set before the sources start, because mutterAvailabilityChanged() does nothing while it is
    // false and a report during start() would be lost.
    m_started = true;
    m_sleep->start();
    m_lockedHint->start();
    for (auto* screenSaver : m_screenSavers)
        screenSaver->start();
    // The X11 screen saver starts once Mutter is known to be absent.
    m_mutter->start();
    m_wayland->start();
}

void LinuxSessionEvents::stop()
{
    if (!m_started)
        return;
    // Cleared first, so an availability change raised while stopping cannot start the X11 source
    // again.
    m_started = false;
    m_sleep->stop();
    m_lockedHint->stop();
    for (auto* screenSaver : m_screenSavers)
        screenSaver->stop();
    m_mutter->stop();
    m_x11->stop();
    m_wayland->stop();
}

bool LinuxSessionEvents::isLocked() const
{
    return m_lock->isLocked();
}

bool LinuxSessionEvents::holdsSleepInhibitor() const
{
    return m_sleep->holdsInhibitor();
}

bool LinuxSessionEvents::readsX11ScreenSaver() const
{
    return m_x11->isRunning();
}

void LinuxSessionEvents::mutterAvailabilityChanged(bool available)
{
    // A late report must not start the X11 source after stop(), since a second stop() returns
    // early and would leave it running.
    if (!m_started)
        return;
    // On GNOME, Mutter knows the display power; the X server's screen saver is not used there.
    if (available)
        m_x11->stop();
    else
        m_x11->start();
}

std::unique_ptr<SessionEvents> createSessionEvents(QObject* parent)
{
    // An unset XDG_SESSION_ID gives an empty id and the empty byte array selects $DISPLAY, as
    // Setup allows.
    return std::make_unique<LinuxSessionEvents>(
        LinuxSessionEvents::Setup {QDBusConnection::systemBus(), QDBusConnection::sessionBus(),
            qEnvironmentVariable("XDG_SESSION_ID"), QByteArray(), Clock::system()},
        parent);
}
