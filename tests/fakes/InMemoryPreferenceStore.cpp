// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/InMemoryPreferenceStore.h"

QJsonValue InMemoryPreferenceStore::rawValue(const QString& key) const
{
    if (recordReads)
        reads.append(key);
    return m_values.value(key);
}

bool InMemoryPreferenceStore::writeRaw(const QString& key, const QJsonValue& value)
{
    // An absent key reads as undefined, so removing a key that is not there compares equal and
    // reports no change instead of a removal.
    if (m_values.value(key) == value)
        return false;
    if (value.isUndefined())
        m_values.remove(key);
    else
        m_values.insert(key, value);
    return true;
}
