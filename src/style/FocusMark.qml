// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The ring drawn around a control that has keyboard focus: 2 px, just outside its bounds.
Rectangle {
    required property Item control
    property color colour: "white"
    property real cornerRadius: 4

    parent: control
    anchors.fill: control
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: colour
    visible: control.activeFocus
    z: 10
}
