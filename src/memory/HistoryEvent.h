// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One recorded wake, identified by `id`.
struct HistoryEvent
{
    QUuid id;
    double date = 0; // when it was recorded, seconds since 1970
    double durationSeconds = 0; // the absence classified; -1.0 for a clock that went back
    QString message;
    QString bracketName;

    friend bool operator==(const HistoryEvent&, const HistoryEvent&) = default;
};

// The stored JSON form: a compact array, newest first, of objects with "id" (upper-case
// canonical UUID), "date" (seconds since 2001-01-01 00:00:00 UTC), "durationSeconds",
// "message" and "bracketName". Other tools read this form; keep it stable. None when an event
// holds a number JSON cannot represent (NaN, infinity).
std::optional<QByteArray> encodeHistory(const QList<HistoryEvent>& events);

// Reads the form above (UUIDs in any case, extra members ignored). Any missing member, wrong
// type, bad UUID or malformed JSON makes the whole result none.
std::optional<QList<HistoryEvent>> decodeHistory(const QByteArray& json);
