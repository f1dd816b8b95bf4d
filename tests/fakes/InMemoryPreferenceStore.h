// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PreferenceStore.h"

#include <QJsonObject>
#include <QStringList>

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

protected:
    QJsonValue rawValue(const QString& key) const override;
    bool writeRaw(const QString& key, const QJsonValue& value) override;

private:
    QJsonObject m_values;
};
