// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.MenuBar
import Tetherling.Style

// One recorded wake: how it felt, what was said, how long the user was away and when.
Item {
    id: row
    required property string eventId
    required property string emoji
    required property string message
    required property string awayText
    required property string relativeDate

    implicitHeight: layout.implicitHeight + 8
    implicitWidth: layout.implicitWidth

    RowLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4 }
        spacing: 8
        Label {
            text: row.emoji
            font.pointSize: TextStyle.caption.pointSize * TextStyle.emojiScale
            font.family: TextStyle.emojiFamily
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        ColumnLayout {
            spacing: 2
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Label {
                objectName: "rowMessage"
                text: row.message
                textFormat: Text.PlainText
                font: TextStyle.caption
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "rowAway"
                    text: row.awayText
                    font: TextStyle.caption2
                    color: Theme.secondary(palette.windowText)
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                Label {
                    objectName: "rowDate"
                    text: row.relativeDate
                    font: TextStyle.caption2
                    color: Theme.secondary(palette.windowText)
                }
            }
        }
    }
}
