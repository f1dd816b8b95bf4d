// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/PreferenceSchema.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class PreferenceStore;

// The whole part of `value` (truncation toward zero), clamped to the 64-bit range; none for
// not-a-number.
std::optional<qint64> truncatedToInteger(double value);

// One preference key as a view sees it. `value` is read from the store on every access, and
// is the key's default while the key is absent or holds nothing its type can use;
// `setValue` stores at once. `valueChanged` follows every change of the key in the store, made
// by this process or by another one through the preference file, so bound views re-render.
//
// Keys of type bool, integer or double can be bound. An integer
// preference written from a floating-point value keeps its whole part (truncation toward
// zero, clamped to the 64-bit range; not-a-number writes nothing), as sliders produce them.
// The store must outlive the binding. Main thread only.
class BoundPreference final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    BoundPreference(PreferenceStore& store, const PreferenceKey& key, QObject* parent = nullptr);

    QString key() const { return m_key; }
    QVariant value() const;
    void setValue(const QVariant& value);

    bool toBool() const { return value().toBool(); }
    qint64 toInteger() const { return value().toLongLong(); }
    double toDouble() const { return value().toDouble(); }

Q_SIGNALS:
    void valueChanged();

private:
    PreferenceStore& m_store;
    QString m_key;
    QVariant m_default;
    PreferenceType m_type;
};
