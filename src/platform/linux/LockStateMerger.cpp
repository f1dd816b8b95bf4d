// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LockStateMerger.h"

void LockStateMerger::setLocked(const QString& source, bool locked)
{
    if (locked)
        m_lockedBy.insert(source);
    else
        m_lockedBy.remove(source);
    const bool merged = !m_lockedBy.isEmpty();
    if (merged != m_announced) {
        m_announced = merged;
        Q_EMIT lockedChanged(merged);
    }
}

void LockStateMerger::forget(const QString& source)
{
    m_lockedBy.remove(source);
    // Unlocked by no one who could tell: the next lock any source reports is told anew.
    if (m_lockedBy.isEmpty())
        m_announced = false;
}
