// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Several sources report the same lock (logind's LockedHint, one or more screensavers). The
// session counts as locked while any source says so; lockedChanged fires only when that
// merged state changes, so each lock and each unlock is told once. Starts unlocked.
class LockStateMerger : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void setLocked(const QString& source, bool locked);
    // The source no longer says anything (its service went away).
    void forget(const QString& source);

    bool isLocked() const { return !m_lockedBy.isEmpty(); }

Q_SIGNALS:
    void lockedChanged(bool locked);

private:
    QSet<QString> m_lockedBy;
};
