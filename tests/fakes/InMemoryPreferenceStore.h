// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PreferenceStore.h"

#include <QJsonObject>
#include <QStringList>

#include <utility>

// A PreferenceStore that keeps its values in memory, with the same conversions as the file.
// With `recordReads` on, `reads` records every key read, so a test can tell what a rule
// looked at.
class InMemoryPreferenceStore final : public PreferenceStore
{
    Q_OBJECT

public:
    using PreferenceStore::PreferenceStore;

    bool recordReads = false;
    mutable QStringList reads;

    bool canSave() const override { return m_canSave; }
    // As a file store whose writes start or stop failing.
    void setCanSave(bool canSave)
    {
        if (std::exchange(m_canSave, canSave) != canSave)
            Q_EMIT canSaveChanged();
    }

protected:
    QJsonValue rawValue(const QString& key) const override;
    bool writeRaw(const QString& key, const QJsonValue& value) override;

private:
    QJsonObject m_values;
    bool m_canSave = true;
};
