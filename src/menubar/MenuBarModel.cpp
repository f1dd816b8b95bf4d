// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/MenuBarModel.h"

#include "memory/Clock.h"
#include "memory/MessageHistory.h"
#include "memory/PreferenceStore.h"

#include <QDateTime>

#include <cmath>

// Feeds the tray panel and its tooltip from the preference store, the history and the clock.
// Status and texts are worked out on each call, so the signals carry no values and only tell the
// view to read again. A stored change arrives through a BoundPreference, becomes one of the
// model's signals, and reaches the tooltip through signal chaining. Two timers cover what changes
// with time alone: m_tick while the panel is open, and m_nextStatus for the next status limit.
MenuBarModel::MenuBarModel(
    PreferenceStore& store, MessageHistory& history, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_historyStore(history)
    , m_clock(clock)
    , m_enabled(store, Preferences::tetherlingEnabled)
    , m_lastWake(store, Preferences::lastWakeTimestamp)
    , m_warmth(store, Preferences::warmthScore)
    , m_pause(store, clock)
{
    connect(&m_enabled, &BoundPreference::valueChanged, this, &MenuBarModel::enabledChanged);
    connect(&store, &PreferenceStore::canSaveChanged, this, &MenuBarModel::canSaveChanged);
    // The paused notice depends on the master switch as well as on the schedule, so both sources
    // raise pauseChanged.
    connect(&m_enabled, &BoundPreference::valueChanged, this, &MenuBarModel::pauseChanged);
    connect(&m_pause, &PauseSchedule::changed, this, &MenuBarModel::pauseChanged);
    connect(&m_lastWake, &BoundPreference::valueChanged, this, &MenuBarModel::statusChanged);
    connect(&m_warmth, &BoundPreference::valueChanged, this, &MenuBarModel::warmthChanged);
    // A wake reaction records its event after the resume signal; catch it while open.
    connect(&m_store, &PreferenceStore::changed, this, [this](const QString& key) {
        if (m_panelOpen && key == Preferences::relationshipHistory.name)
            reloadHistory();
    });
    connect(this, &MenuBarModel::statusChanged, this, &MenuBarModel::toolTipChanged);
    connect(this, &MenuBarModel::enabledChanged, this, &MenuBarModel::toolTipChanged);
    connect(this, &MenuBarModel::pauseChanged, this, &MenuBarModel::toolTipChanged);
    // A new wake moves the next status limit, so the pending timer must be worked out again.
    connect(&m_lastWake, &BoundPreference::valueChanged, this, &MenuBarModel::scheduleNextStatus);
    m_nextStatus.setSingleShot(true);
    m_nextStatus.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_nextStatus, &QTimer::timeout, this, [this] {
        Q_EMIT statusChanged();
        scheduleNextStatus();
    });
    // Covers a wake stored by an earlier run, for which no change signal will come.
    scheduleNextStatus();
    m_tick.setInterval(tickMilliseconds);
    m_tick.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_tick, &QTimer::timeout, this, &MenuBarModel::refreshTime);
}

bool MenuBarModel::canSave() const
{
    return m_store.canSave();
}

bool MenuBarModel::isEnabled() const
{
    return m_enabled.toBool();
}

void MenuBarModel::setEnabled(bool enabled)
{
    // Emits nothing itself: enabledChanged follows when the store reports the key as changed.
    m_enabled.setValue(enabled);
}

RelationshipStatus MenuBarModel::status() const
{
    return currentStatus(m_lastWake.toDouble(), m_clock.now());
}

QString MenuBarModel::headerText() const
{
    return headerEmoji(status()) + u" Tetherling";
}

QString MenuBarModel::warmthText() const
{
    return u"Warmth: " + formattedWarmth(m_warmth.toInteger());
}

QString MenuBarModel::warmthHueName() const
{
    return warmthHue(m_warmth.toInteger());
}

QString MenuBarModel::pausedText() const
{
    // The switch is tested first because it has no end time; when both apply, the text names none.
    if (!isEnabled())
        return QStringLiteral("Paused. I'll pretend I'm fine. 🥲");
    if (m_pause.isPaused())
        return u"Paused until " + m_pause.untilText() + u". I'll pretend I'm fine. 🥲";
    return {};
}

void MenuBarModel::noteQuietWake(double at, const QString& reason)
{
    // Drops the fraction of a second and shows local time.
    const QString time
        = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(at)).toString(QStringLiteral("HH:mm"));
    m_quietLine = u"Stayed quiet at " + time + u": " + reason;
    Q_EMIT quietLineChanged();
}

void MenuBarModel::clearQuietWake()
{
    // Without a quiet line there is nothing to announce, so the signal is skipped.
    if (m_quietLine.isEmpty())
        return;
    m_quietLine.clear();
    Q_EMIT quietLineChanged();
}

void MenuBarModel::reloadHistory()
{
    QList<HistoryEvent> events = m_historyStore.loadHistory();
    // Keeps the front of the list, so this relies on loadHistory() returning the newest first: of
    // 12 events the last 2 are dropped.
    if (events.size() > maxRows)
        events.resize(maxRows);
    m_rows.setEvents(events, m_clock.now());
    Q_EMIT historyChanged();
    // The clock was read anew for the rows, so the status is refreshed with it.
    Q_EMIT statusChanged();
}

void MenuBarModel::refreshTime()
{
    m_rows.setNow(m_clock.now());
    Q_EMIT statusChanged();
}

void MenuBarModel::panelOpened()
{
    m_panelOpen = true;
    // Loading now brings the times up to date, so the first tick can wait its full interval.
    reloadHistory();
    m_tick.start();
}

void MenuBarModel::panelClosed()
{
    m_panelOpen = false;
    m_tick.stop();
}

void MenuBarModel::systemWoke()
{
    // The pause's timer does not count the time asleep.
    m_pause.recheck();
    // A closed panel can skip this, since panelOpened() loads the history anyway.
    if (m_panelOpen)
        reloadHistory();
}

QString MenuBarModel::toolTip() const
{
    // The pause shows only while the switch is on; otherwise trayToolTip() gets the switch's state
    // and decides.
    if (isEnabled() && isPaused())
        return u"Tetherling: Paused until " + m_pause.untilText();
    return trayToolTip(isEnabled(), status());
}

void MenuBarModel::scheduleNextStatus()
{
    // Stopped before the early returns, so a cleared timestamp leaves no old timer running.
    m_nextStatus.stop();
    const double lastWake = m_lastWake.toDouble();
    // Without a stored wake the status is "just met", which does not change with time. The negated
    // test also stops not-a-number.
    if (!(lastWake > 0))
        return;
    // With 10.2 s left, the wait is rounded up to 11 s and lengthened by one, giving 12000 ms.
    const std::optional<double> seconds = secondsToNextStatus(m_clock.now() - lastWake);
    if (!seconds)
        return;
    // A second late rather than early, so the status has surely moved on when it fires.
    m_nextStatus.start(static_cast<int>(std::ceil(*seconds) * 1000) + 1000);
}
