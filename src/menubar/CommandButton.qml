// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.Style

// A borderless plain button: an optional symbol (a Glyph name) and a caption-sized title, both in `textColor`.
// Tab reaches it (with a focus mark); Return, Enter and Space press it.
AbstractButton {
    id: control
    property string symbol
    property color textColor: palette.windowText

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 20)
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {}
    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        opacity: control.pressed ? 0.5 : control.hovered ? 0.8 : 1
        Glyph {
            visible: control.symbol !== ""
            name: control.symbol || "gear"
            colour: control.textColor
            size: Math.round(label.fontInfo.pixelSize * 1.15)
            Layout.preferredWidth: size
            Layout.preferredHeight: size
        }
        Label {
            id: label
            text: control.text
            font: TextStyle.caption
            color: control.textColor
        }
    }

    FocusMark {
        control: control
        colour: control.palette.highlight
    }
}
