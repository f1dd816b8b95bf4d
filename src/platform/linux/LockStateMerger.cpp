// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LockStateMerger.h"

void LockStateMerger::setLocked(const QString& source, bool locked)
{
    const bool before = isLocked();
    if (locked)
        m_lockedBy.insert(source);
    else
        m_lockedBy.remove(source);
    if (isLocked() != before)
        Q_EMIT lockedChanged(isLocked());
}

void LockStateMerger::forget(const QString& source)
{
    setLocked(source, false);
}
