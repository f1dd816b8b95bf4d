// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/BoundPreference.h"

#include "memory/PreferenceStore.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

// Binds one preference key to a property that views can read and write. Nothing is cached: value()
// goes to the store on each read and falls back on the default that the constructor converted to
// the key's type, while setValue() writes to the store and emits nothing itself. The change signal
// comes back through the store's own changed signal, filtered by key. truncatedToInteger() serves
// the integer write path, where a floating-point number has to become a 64-bit integer.
std::optional<qint64> truncatedToInteger(double value)
{
    if (std::isnan(value))
        return std::nullopt;
    // 2^63 is exactly representable; every double below it and above -2^63 fits.
    constexpr double limit = 9223372036854775808.0;
    // Equality counts as too big because the largest qint64 is 2^63 - 1. Casting an out-of-range
    // double is undefined behaviour, so both range checks must come before the cast.
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(value));
}

BoundPreference::BoundPreference(PreferenceStore& store, const PreferenceKey& key, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_key(key.name)
    , m_type(key.type)
{
    // The default is converted once here, so the fallback in value() has the same type as a stored
    // value would.
    switch (m_type) {
    case PreferenceType::boolean:
        m_default = key.defaultValue.toBool();
        break;
    case PreferenceType::real:
        m_default = key.defaultValue.toDouble();
        break;
    case PreferenceType::integer:
        m_default = qint64(key.defaultValue.toInteger());
        break;
    case PreferenceType::stringArray:
    case PreferenceType::data:
        Q_ASSERT_X(false, "BoundPreference", "only bool, integer and double keys bind");
        break;
    }
    // Passing `this` as the context ends the connection when the binding is destroyed, so the
    // lambda never runs on a dead object.
    connect(&m_store, &PreferenceStore::changed, this, [this](const QString& changedKey) {
        if (changedKey == m_key)
            Q_EMIT valueChanged();
    });
}

QVariant BoundPreference::value() const
{
    const std::optional<QJsonValue> stored = m_store.value(m_key);
    // A missing key, a string, an array, an object or a null all end here; only a bool or a number
    // goes on to the typed getters.
    if (!stored || !(stored->isBool() || stored->isDouble()))
        return m_default;
    switch (m_type) {
    case PreferenceType::boolean:
        return m_store.boolValue(m_key);
    case PreferenceType::real:
        return m_store.doubleValue(m_key);
    case PreferenceType::integer:
        // A fraction or a number beyond 64 bits is no integer: the view shows its default.
        if (stored->isDouble() && stored->toInteger(0) == 0 && stored->toDouble() != 0)
            return m_default;
        return m_store.integerValue(m_key);
    case PreferenceType::stringArray:
    case PreferenceType::data:
        break;
    }
    return m_default;
}

void BoundPreference::setValue(const QVariant& value)
{
    switch (m_type) {
    case PreferenceType::boolean:
        m_store.setBool(m_key, value.toBool());
        break;
    case PreferenceType::real:
        m_store.setDouble(m_key, value.toDouble());
        break;
    case PreferenceType::integer:
        // QVariant::toLongLong() would round a double, turning 2.7 into 3; this branch stores 2.
        // Not-a-number leaves the stored value as it was.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            if (const std::optional<qint64> whole = truncatedToInteger(value.toDouble()))
                m_store.setInteger(m_key, *whole);
        } else {
            m_store.setInteger(m_key, value.toLongLong());
        }
        break;
    case PreferenceType::stringArray:
    case PreferenceType::data:
        break;
    }
}
