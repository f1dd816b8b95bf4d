// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Several sources report the same lock (logind's LockedHint, one or more screensavers). The
// session counts as locked while any source says so; lockedChanged fires only when that
// merged state changes, so each lock and each unlock is told once. Starts unlocked.
//
// A source that goes away (its service exited or crashed) is no witness of an unlock: it is
// forgotten without a word, and the state it held is dropped quietly, so nobody is greeted
// back who never left.
class LockStateMerger : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void setLocked(const QString& source, bool locked);
    // The source no longer says anything (its service went away). Never announces an unlock.
    void forget(const QString& source);

    bool isLocked() const { return m_announced; }

Q_SIGNALS:
    void lockedChanged(bool locked);

private:
    QSet<QString> m_lockedBy;
    // The state last told; it lags behind m_lockedBy only after a source was forgotten.
    bool m_announced = false;
};
