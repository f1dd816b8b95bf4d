// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/PreferenceStore.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Converts between typed values and the raw JSON that a subclass keeps. Reads fetch through
// rawValue() and fall back when the type does not fit. The setters and remove() build a JSON value
// and meet in write(), which emits the signal only if writeRaw() reports a change. Bytes have no
// JSON type, so they are stored as base64 text under this member of an object.
const QString dataMember = QStringLiteral("$data");

} // namespace

std::optional<QJsonValue> PreferenceStore::value(const QString& key) const
{
    const QJsonValue value = rawValue(key);
    // A null in the file counts as absent, just like a missing key.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value;
}

bool PreferenceStore::boolValue(const QString& key) const
{
    const QJsonValue value = rawValue(key);
    if (value.isBool())
        return value.toBool();
    // Numbers other than 0 read as true, so 2 does as well as 1; a string such as "true" reads as
    // false.
    if (value.isDouble())
        return value.toDouble() != 0;
    return false;
}

qint64 PreferenceStore::integerValue(const QString& key) const
{
    const QJsonValue value = rawValue(key);
    // Handled first because toInteger() would give its default for a boolean.
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    // toInteger() refuses fractions and values outside the 64-bit range.
    return value.toInteger(0);
}

double PreferenceStore::doubleValue(const QString& key) const
{
    const QJsonValue value = rawValue(key);
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    return value.toDouble(0.0);
}

std::optional<QStringList> PreferenceStore::stringArrayValue(const QString& key) const
{
    const QJsonValue value = rawValue(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList strings;
    const QJsonArray array = value.toArray();
    strings.reserve(array.size());
    for (const QJsonValue& element : array) {
        // One element of another type makes the whole list none; it is not skipped.
        if (!element.isString())
            return std::nullopt;
        strings.append(element.toString());
    }
    return strings;
}

std::optional<QByteArray> PreferenceStore::dataValue(const QString& key) const
{
    const QJsonValue value = rawValue(key);
    // On a value that is not an object, toObject() gives an empty one, so this lookup yields
    // undefined.
    const QJsonValue encoded = value.toObject().value(dataMember);
    if (!value.isObject() || !encoded.isString())
        return std::nullopt;
    // Strict decoding: an invalid character makes the whole value none, where the default mode
    // would skip it and return altered bytes.
    auto decoded = QByteArray::fromBase64Encoding(
        encoded.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

void PreferenceStore::setValue(const QString& key, const QJsonValue& value)
{
    write(key, value);
}

void PreferenceStore::setBool(const QString& key, bool value)
{
    write(key, QJsonValue(value));
}

void PreferenceStore::setInteger(const QString& key, qint64 value)
{
    write(key, QJsonValue(value));
}

void PreferenceStore::setDouble(const QString& key, double value)
{
    write(key, QJsonValue(value));
}

void PreferenceStore::setStringArray(const QString& key, const QStringList& value)
{
    write(key, QJsonArray::fromStringList(value));
}

void PreferenceStore::setData(const QString& key, const QByteArray& value)
{
    write(key, QJsonObject {{dataMember, QString::fromLatin1(value.toBase64())}});
}

void PreferenceStore::remove(const QString& key)
{
    // An undefined value is how writeRaw() is told to drop the key.
    write(key, QJsonValue(QJsonValue::Undefined));
}

void PreferenceStore::write(const QString& key, const QJsonValue& value)
{
    if (writeRaw(key, value))
        Q_EMIT changed(key);
}
