// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar/HistoryListModel.h"

#include "menubar/HistoryFormatting.h"

// Serves a flat list of wake events to QML, turning each into text only when a role is asked for.
// Replacing the events resets the whole model, while a new time only announces that one role has
// changed. Both depend on m_now, the time that ages are measured against.
void HistoryListModel::setEvents(const QList<HistoryEvent>& events, double now)
{
    beginResetModel();
    m_events = events;
    m_now = now;
    endResetModel();
}

void HistoryListModel::setNow(double now)
{
    m_now = now;
    // With no rows, rowCount() - 1 would be -1 and give an invalid index.
    if (!m_events.isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {relativeDateRole});
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_events.size());
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    // Rejects stale or foreign indexes before at() would go out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryEvent& event = m_events.at(index.row());
    switch (role) {
    case idRole:
        return event.id.toString(QUuid::WithoutBraces);
    case emojiRole:
        return rowEmoji(event.durationSeconds);
    case messageRole:
        return event.message;
    case awayTextRole:
        return formatAwayDuration(event.durationSeconds);
    case relativeDateRole:
        return relativeDate(event.date, m_now);
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const
{
    return {{idRole, "eventId"}, {emojiRole, "emoji"}, {messageRole, "message"},
        {awayTextRole, "awayText"}, {relativeDateRole, "relativeDate"}};
}
