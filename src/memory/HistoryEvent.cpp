// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/HistoryEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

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

const char* escapeFor(char c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return nullptr;
    }
}

void appendEscapedUtf8(QByteArray& json, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        const char* escape = escapeFor(c);
        if (!escape && static_cast<unsigned char>(c) >= 0x20)
            continue;
        json.append(utf8.constData() + plainFrom, i - plainFrom);
        if (escape)
            json.append(escape);
        else
            json.append("\\u00").append(QByteArray::number(c, 16).rightJustified(2, '0'));
        plainFrom = i + 1;
    }
    json.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
}

void appendString(QByteArray& json, const QString& text)
{
    json.append('"');
    // UTF-8 has no form for a lone UTF-16 surrogate (a hand-edited or foreign message may hold
    // one); JSON's \u escape keeps it exactly.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!c.isSurrogate())
            continue;
        appendEscapedUtf8(json, QStringView(text).mid(plainFrom, i - plainFrom));
        json.append("\\u").append(QByteArray::number(c.unicode(), 16).rightJustified(4, '0'));
        plainFrom = i + 1;
    }
    appendEscapedUtf8(json, QStringView(text).mid(plainFrom));
    json.append('"');
}

// Shortest round-trip form, whole numbers without a fraction. Callers reject non-finite values.
void appendNumber(QByteArray& json, double value)
{
    if (value == std::trunc(value) && std::abs(value) < 9007199254740992.0)
        json.append(QByteArray::number(static_cast<qint64>(value)));
    else
        json.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
}

} // namespace

std::optional<QByteArray> encodeHistory(const QList<HistoryEvent>& events)
{
    // Written by hand: building a QJsonObject per event costs about twenty times as much, and
    // every wake encodes the whole history. Members in name order, as QJsonDocument writes them.
    QByteArray json;
    json.reserve(events.size() * 200 + 2);
    json.append('[');
    for (const HistoryEvent& event : events) {
        // JSON has no NaN or infinity.
        if (!std::isfinite(event.date) || !std::isfinite(event.durationSeconds))
            return std::nullopt;
        if (json.size() > 1)
            json.append(',');
        json.append("{\"bracketName\":");
        appendString(json, event.bracketName);
        json.append(",\"date\":");
        appendNumber(json, event.date - referenceDateSince1970);
        json.append(",\"durationSeconds\":");
        appendNumber(json, event.durationSeconds);
        json.append(",\"id\":\"");
        json.append(event.id.toByteArray(QUuid::WithoutBraces).toUpper());
        json.append("\",\"message\":");
        appendString(json, event.message);
        json.append('}');
    }
    json.append(']');
    return json;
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
