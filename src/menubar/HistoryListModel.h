// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/HistoryEvent.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The panel's rows: the events it holds, each with its emoji, away text and how long ago it
// was. `setNow` moves only the "how long ago" column, so open rows are not rebuilt.
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu-bar model")

public:
    enum Role { idRole = Qt::UserRole + 1, emojiRole, messageRole, awayTextRole, relativeDateRole };

    using QAbstractListModel::QAbstractListModel;

    void setEvents(const QList<HistoryEvent>& events, double now);
    void setNow(double now);
    const QList<HistoryEvent>& events() const { return m_events; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<HistoryEvent> m_events;
    double m_now = 0;
};
