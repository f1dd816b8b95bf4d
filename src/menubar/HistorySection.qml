// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.MenuBar
import Tetherling.Style

// The history header with its count badge, then the rows, or a notice while there are none.
// The list is at most 180 high and shrinks (down to about one row) when the window is short.
ColumnLayout {
    id: section
    required property MenuBarModel model
    readonly property real maxListHeight: 180

    spacing: 10

    RowLayout {
        Layout.leftMargin: TextStyle.horizontalPadding
        Layout.rightMargin: TextStyle.horizontalPadding
        EmojiLabel {
            plainText: "📊 Relationship History"
            font: TextStyle.subheadline
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
        Label {
            objectName: "countBadge"
            text: section.model.historyCount.toString()
            Accessible.name: section.model.historyCount + " wakes"
            font: TextStyle.caption2
            color: Theme.secondary(palette.windowText)
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            background: Rectangle {
                radius: 8
                color: Theme.hairline(palette.windowText, 0.12)
            }
        }
    }

    ColumnLayout {
        objectName: "emptyState"
        visible: section.model.historyCount === 0
        spacing: 4
        Layout.alignment: Qt.AlignHCenter
        Layout.leftMargin: TextStyle.horizontalPadding
        Layout.rightMargin: TextStyle.horizontalPadding
        EmojiLabel {
            plainText: "Nothing to report. Yet. 🫥"
            font: TextStyle.caption
            color: Theme.secondary(palette.windowText)
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "emptyStateDare"
            text: "Close that lid. I dare you."
            font: TextStyle.caption2
            color: Theme.secondary(palette.windowText)
            Layout.alignment: Qt.AlignHCenter
        }
    }

    Flickable {
        id: list
        objectName: "historyList"
        visible: section.model.historyCount > 0
        clip: true
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.min(section.maxListHeight, rows.implicitHeight)
        Layout.maximumHeight: Layout.preferredHeight
        Layout.minimumHeight: Math.min(rows.implicitHeight, 3 * TextStyle.caption.pointSize * 2)
        ScrollBar.vertical: ScrollBar {
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: rows
            objectName: "historyRows"
            x: TextStyle.horizontalPadding
            width: list.width - 2 * TextStyle.horizontalPadding
            spacing: 6
            Repeater {
                model: section.model.history
                delegate: HistoryRow {
                    width: rows.width
                }
            }
        }
    }
}
