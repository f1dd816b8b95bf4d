// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/BoundPreference.h"
#include "memory/PauseSchedule.h"
#include "menubar/HistoryListModel.h"
#include "menubar/RelationshipStatus.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Clock;
class MessageHistory;
class PreferenceStore;

// What the menu-bar panel shows, worked out from the preference store: the master switch and
// the pause, why the last wake stayed quiet, the relationship status from "lastWakeTimestamp", the
// warmth from "warmthScore", and the ten newest wakes. Bound values follow their keys at once. The
// history is loaded when the panel opens, when the system wakes and when the stored history changes
// while the panel is open.
//
// "How long ago" texts and the status move with the clock only while the panel is open: a
// 30-second timer runs between panelOpened() and panelClosed() and never otherwise, so a
// closed panel costs no wake-ups. The model outlives any number of panel windows; its
// collaborators must outlive it. Main thread only.
class MenuBarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    // False while the preference file cannot be written; the panel says so once, in one line.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(QString headerEmoji READ headerEmojiText NOTIFY statusChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY statusChanged)
    Q_PROPERTY(QString statusLabel READ statusLabelText NOTIFY statusChanged)
    // Changes with the status and the master switch.
    Q_PROPERTY(QString toolTip READ toolTip NOTIFY toolTipChanged)
    Q_PROPERTY(QString statusHue READ statusHueName NOTIFY statusChanged)
    Q_PROPERTY(QString warmthText READ warmthText NOTIFY warmthChanged)
    Q_PROPERTY(QString warmthHue READ warmthHueName NOTIFY warmthChanged)
    Q_PROPERTY(HistoryListModel* history READ historyModel CONSTANT)
    Q_PROPERTY(int historyCount READ historyCount NOTIFY historyChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pauseChanged)
    // The notice under the header while the app keeps quiet; empty while it does not.
    Q_PROPERTY(QString pausedText READ pausedText NOTIFY pauseChanged)
    Q_PROPERTY(QString quietLine READ quietLine NOTIFY quietLineChanged)

public:
    static constexpr qsizetype maxRows = 10;
    static constexpr int tickMilliseconds = 30'000;

    MenuBarModel(PreferenceStore& store, MessageHistory& history, const Clock& clock,
        QObject* parent = nullptr);

    bool isEnabled() const;
    bool canSave() const;
    void setEnabled(bool enabled);
    RelationshipStatus status() const;
    QString headerEmojiText() const { return headerEmoji(status()); }
    // The emoji, a space and the name, as the header reads.
    QString headerText() const;
    QString statusLabelText() const { return statusLabel(status()); }
    QString toolTip() const;
    // Whether a timer waits for the status to move on by itself (a closed panel included).
    bool awaitsNextStatus() const { return m_nextStatus.isActive(); }
    QString statusHueName() const { return statusHue(status()); }
    QString warmthText() const;
    QString warmthHueName() const;
    HistoryListModel* historyModel() { return &m_rows; }
    int historyCount() const { return int(m_rows.rowCount()); }
    const QList<HistoryEvent>& history() const { return m_rows.events(); }

    // Fills the rows from the history store: the 10 newest, newest first.
    Q_INVOKABLE void reloadHistory();
    // Re-reads the clock for the status and the "how long ago" texts.
    void refreshTime();

    void panelOpened();
    void panelClosed();
    bool isPanelOpen() const { return m_panelOpen; }
    bool isTicking() const { return m_tick.isActive(); }

    bool isPaused() const { return m_pause.isPaused(); }
    QString pausedText() const;
    PauseSchedule& pause() { return m_pause; }
    Q_INVOKABLE void pauseForAnHour() { m_pause.pauseFor(60); }
    Q_INVOKABLE void pauseUntilTomorrow() { m_pause.pauseUntilTomorrow(); }
    Q_INVOKABLE void resume() { m_pause.resume(); }

    // "Stayed quiet at 14:02: do not disturb was on", or empty.
    QString quietLine() const { return m_quietLine; }
    // A wake at `at` (seconds since 1970) stayed quiet for `reason` ("do not disturb was on").
    void noteQuietWake(double at, const QString& reason);
    // A wake showed a message: the last quiet one is old news.
    void clearQuietWake();

    Q_INVOKABLE void openSettings() { Q_EMIT settingsRequested(); }
    Q_INVOKABLE void checkForUpdates() { Q_EMIT updateCheckRequested(); }
    Q_INVOKABLE void quit() { Q_EMIT quitRequested(); }

public Q_SLOTS:
    // Connect the system's resume signal here; reloads only while a panel exists.
    void systemWoke();

Q_SIGNALS:
    void enabledChanged();
    void canSaveChanged();
    void statusChanged();
    void toolTipChanged();
    void warmthChanged();
    void historyChanged();
    void pauseChanged();
    void quietLineChanged();
    void settingsRequested();
    void updateCheckRequested();
    void quitRequested();

private:
    PreferenceStore& m_store;
    MessageHistory& m_historyStore;
    const Clock& m_clock;
    BoundPreference m_enabled;
    BoundPreference m_lastWake;
    BoundPreference m_warmth;
    void scheduleNextStatus();

    PauseSchedule m_pause;
    QString m_quietLine;
    HistoryListModel m_rows;
    QTimer m_tick;
    // Fires once when the status next moves on with time, so the tray's tooltip keeps up
    // without waking the app more than the five status changes of a week.
    QTimer m_nextStatus;
    bool m_panelOpen = false;
};
