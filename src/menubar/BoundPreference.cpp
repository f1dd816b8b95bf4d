// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/BoundPreference.h"

#include "memory/PreferenceStore.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

// Ties one preference key to a typed value with a default, and cuts doubles down to 64-bit
// integers. The type of the default picks the kind once, in the constructor, and that kind decides
// how later reads and writes go to the store. No value is cached: reads go to the store, and the
// store's change signal is passed on as valueChanged for this key alone.
std::optional<qint64> truncatedToInteger(double value)
{
    if (std::isnan(value))
        return std::nullopt;
    // 2^63 is exactly representable; every double below it and above -2^63 fits.
    constexpr double limit = 9223372036854775808.0;
    // 2^63 is one above the largest qint64, so it must be caught here: casting it would be
    // undefined behaviour.
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(value));
}

BoundPreference::BoundPreference(
    PreferenceStore& store, const QString& key, const QVariant& defaultValue, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_key(key)
    , m_default(defaultValue)
{
    // A default of some other type, such as a string, also ends up as an integer through
    // toLongLong().
    switch (defaultValue.typeId()) {
    case QMetaType::Bool:
        m_kind = Kind::boolean;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        m_kind = Kind::real;
        m_default = defaultValue.toDouble();
        break;
    default:
        m_kind = Kind::integer;
        m_default = defaultValue.toLongLong();
        break;
    }
    connect(&m_store, &PreferenceStore::changed, this, [this](const QString& changedKey) {
        if (changedKey == m_key)
            Q_EMIT valueChanged();
    });
}

QVariant BoundPreference::value() const
{
    const std::optional<QJsonValue> stored = m_store.objectForKey(m_key);
    // A missing key, or a stored string, array or null, reads as the default.
    if (!stored || !(stored->isBool() || stored->isDouble()))
        return m_default;
    switch (m_kind) {
    case Kind::boolean:
        return m_store.boolForKey(m_key);
    case Kind::real:
        return m_store.doubleForKey(m_key);
    case Kind::integer:
        // A fraction or a number beyond 64 bits is no integer: the view shows its default.
        if (stored->isDouble() && stored->toInteger(0) == 0 && stored->toDouble() != 0)
            return m_default;
        return m_store.integerForKey(m_key);
    }
    return m_default;
}

void BoundPreference::setValue(const QVariant& value)
{
    switch (m_kind) {
    case Kind::boolean:
        m_store.setBool(m_key, value.toBool());
        break;
    case Kind::real:
        m_store.setDouble(m_key, value.toDouble());
        break;
    case Kind::integer:
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            // Not-a-number has no integer form, so the write is dropped and the old value stays;
            // 3.9 is stored as 3.
            if (const std::optional<qint64> whole = truncatedToInteger(value.toDouble()))
                m_store.setInteger(m_key, *whole);
        } else {
            m_store.setInteger(m_key, value.toLongLong());
        }
        break;
    }
}
