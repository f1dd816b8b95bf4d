// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/HistoryEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Stored dates count from 2001-01-01, the reference date of the original store's format.
constexpr double referenceDateSince1970 = 978307200.0;

const QString idKey = QStringLiteral("id");
const QString dateKey = QStringLiteral("date");
const QString durationKey = QStringLiteral("durationSeconds");
const QString messageKey = QStringLiteral("message");
const QString bracketKey = QStringLiteral("bracketName");

// 8-4-4-4-12 hexadecimal digits, any case. QUuid::fromString() alone also takes braces and
// reads garbage as the nil UUID, which is itself a valid id.
bool isCanonicalUuid(const QString& text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const QChar c = text.at(i);
        const bool hex
            = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (hyphenPlace ? c != u'-' : !hex)
            return false;
    }
    return true;
}

} // namespace

QByteArray encodeHistory(const QList<HistoryEvent>& events)
{
    QJsonArray array;
    for (const HistoryEvent& event : events) {
        array.append(QJsonObject {
            {idKey, event.id.toString(QUuid::WithoutBraces).toUpper()},
            {dateKey, event.date - referenceDateSince1970},
            {durationKey, event.durationSeconds},
            {messageKey, event.message},
            {bracketKey, event.bracketName},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<HistoryEvent>> decodeHistory(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;

    QList<HistoryEvent> events;
    const QJsonArray array = document.array();
    events.reserve(array.size());
    for (const QJsonValue& element : array) {
        const QJsonObject object = element.toObject();
        const QJsonValue id = object.value(idKey);
        const QJsonValue date = object.value(dateKey);
        const QJsonValue duration = object.value(durationKey);
        const QJsonValue message = object.value(messageKey);
        const QJsonValue bracket = object.value(bracketKey);
        if (!element.isObject() || !id.isString() || !date.isDouble() || !duration.isDouble()
            || !message.isString() || !bracket.isString())
            return std::nullopt;
        const QString idText = id.toString();
        if (!isCanonicalUuid(idText))
            return std::nullopt;
        const QUuid uuid = QUuid::fromString(idText);
        events.append({uuid, date.toDouble() + referenceDateSince1970, duration.toDouble(),
            message.toString(), bracket.toString()});
    }
    return events;
}
