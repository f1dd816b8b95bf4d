// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.MenuBar

// The history header with its count badge, then the rows, or a notice while there are none.
ColumnLayout {
    id: section
    required property MenuBarModel model
    readonly property real maxListHeight: 180

    spacing: 10

    RowLayout {
        Layout.leftMargin: TextStyle.horizontalPadding
        Layout.rightMargin: TextStyle.horizontalPadding
        Label {
            text: "📊 Relationship History"
            font: TextStyle.subheadline
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "countBadge"
            text: section.model.historyCount.toString()
            font: TextStyle.caption2
            color: TextStyle.secondary(palette.windowText)
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            background: Rectangle {
                radius: 8
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.12)
            }
        }
    }

    ColumnLayout {
        objectName: "emptyState"
        visible: section.model.historyCount === 0
        spacing: 4
        Layout.alignment: Qt.AlignHCenter
        Label {
            text: "Nothing to report. Yet. 🫥"
            font: TextStyle.caption
            color: TextStyle.secondary(palette.windowText)
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: "Close that lid. I dare you."
            font: TextStyle.caption2
            color: TextStyle.secondary(palette.windowText)
            opacity: 0.7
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
        Layout.preferredHeight: Math.min(section.maxListHeight, rows.implicitHeight)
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
