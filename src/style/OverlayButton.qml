// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tetherling.Style

// A button of the full-screen overlay: a caption (and an optional emoji before it) on a
// rounded fill. Pressed by a click, or while it has keyboard focus by Return, Enter or Space;
// a screen reader sees a button named by its caption.
Rectangle {
    id: button
    property string text
    property string emoji
    property string emojiFamily
    property color textColour: "white"
    property int pixelSize: 15
    property int fontWeight: Font.Medium
    property int horizontalPadding: 20
    property int verticalPadding: 12
    signal clicked()

    width: label.implicitWidth + 2 * horizontalPadding
    height: label.implicitHeight + 2 * verticalPadding
    radius: 12
    opacity: area.pressed ? 0.7 : 1
    activeFocusOnTab: enabled

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: clicked()

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 6
        Text {
            objectName: button.objectName + "Emoji"
            visible: button.emoji !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.emoji
            font.family: button.emojiFamily
            font.pixelSize: button.pixelSize - 2
            Accessible.ignored: true
        }
        Text {
            objectName: button.objectName + "Caption"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: button.textColour
            font.pixelSize: button.pixelSize
            font.weight: button.fontWeight
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }

    FocusMark {
        control: button
        colour: Qt.rgba(1, 1, 1, 0.9)
        cornerRadius: button.radius
    }
}
