// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.MenuBar

// A borderless plain button: an optional symbol and a caption-sized title.
AbstractButton {
    id: control
    property url symbol
    property color textColor: palette.windowText

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 20)
    Accessible.name: text

    contentItem: Item {}
    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        opacity: control.pressed ? 0.5 : control.hovered ? 0.8 : 1
        Image {
            visible: String(control.symbol) !== ""
            source: control.symbol
            sourceSize.width: 12
            sourceSize.height: 12
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
        }
        Label {
            text: control.text
            font: TextStyle.caption
            color: control.textColor
        }
    }
}
