// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The one typed key-value store that every persistent value of the app goes through.
//
// Reads never fail: an absent key, or a value of a type the reader cannot use, reads as the
// reader's absent value. Numbers and booleans convert where a user would expect it (an integer
// read as a double, a whole double as an integer, 0 and 1 as booleans). Writes are visible to
// every later read at once. `changed` is emitted after any key changed, by this process or,
// for a file-backed store, by another one. Main thread only.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The value as stored (the file's JSON form), or none for an absent key; tells an absent
    // key from a stored false or 0.
    std::optional<QJsonValue> value(const QString& key) const;
    bool boolValue(const QString& key) const; // absent: false
    qint64 integerValue(const QString& key) const; // absent: 0
    double doubleValue(const QString& key) const; // absent: 0.0
    std::optional<QStringList> stringArrayValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;

    // Stores `value` as it is (the file's JSON form); an undefined value removes the key.
    void setValue(const QString& key, const QJsonValue& value);
    void setBool(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);
    void setStringArray(const QString& key, const QStringList& value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);

    // The process's store: the user's preference file (made in app/main.cpp). Created on first
    // use, lives until the process ends.
    static PreferenceStore& standard();

Q_SIGNALS:
    void changed(const QString& key);

protected:
    // The raw stored value, or an undefined QJsonValue when the key is absent. Data is kept
    // as an object {"$data": "<base64>"}, as in the file.
    virtual QJsonValue rawValue(const QString& key) const = 0;
    // Stores `value`, or removes the key when it is undefined. Returns whether anything changed.
    virtual bool writeRaw(const QString& key, const QJsonValue& value) = 0;

private:
    void write(const QString& key, const QJsonValue& value);
};
