// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tetherling.Splash
import Tetherling.Style

// The wake splash: gradient, glow, the emoji and message, and a moment later the replies. The
// two reveal flags are its only state; everything else comes from the model.
//
// Once the user gives the window focus (a click), Tab moves between the replies, Return and
// Space press the focused one, 1 to 3 press a reply directly and Escape lets the splash go as
// its timeout would.
FocusScope {
    id: root

    required property SplashModel model

    property bool showMessage: false
    property bool showButtons: false

    readonly property bool onScreen: Window.window !== null && Window.window.visible
    property bool revealStarted: false

    Accessible.role: Accessible.AlertMessage
    Accessible.name: model.message

    // Seconds since the view was first shown. The reveal waits on this animation rather than
    // on a PauseAnimation, which waits on a wall-clock timer outside the animation clock.
    property real revealClock: 0
    onRevealClockChanged: {
        if (revealClock >= 0.3)
            showMessage = true
        if (revealClock >= 1.5)
            showButtons = true
    }

    function startReveal() {
        if (revealStarted)
            return
        revealStarted = true
        if (Motion.reduced)
            revealClock = 1.5
        else
            revealClockAnimation.start()
    }
    onOnScreenChanged: if (onScreen) startReveal()
    Component.onCompleted: if (onScreen) startReveal()

    focus: true
    Keys.onEscapePressed: root.model.dismissWithoutReply()
    Keys.onPressed: event => {
        const index = event.key - Qt.Key_1
        if (root.showButtons && index >= 0 && index < replies.count) {
            root.model.reply(index)
            event.accepted = true
        }
    }

    NumberAnimation {
        id: revealClockAnimation
        target: root
        property: "revealClock"
        from: 0
        to: 1.5
        duration: 1500
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.model.topColor }
            GradientStop { position: 1.0; color: root.model.bottomColor }
        }
    }

    Glow {
        colour: root.model.glowColor
    }

    Item {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttonRow.top

        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "emoji"
                anchors.horizontalCenter: parent.horizontalCenter
                bottomPadding: 20
                text: root.model.emoji
                font.family: root.model.emojiFamily
                font.pixelSize: 48
                opacity: root.showMessage ? 1 : 0
                Accessible.role: Accessible.Graphic
                Accessible.name: root.model.emojiName
                Behavior on opacity { EaseOut { span: 1000 } }
            }

            Text {
                objectName: "message"
                x: 60
                width: parent.width - 120
                // A word longer than the line breaks where it must instead of leaving the screen.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                text: root.model.message
                textFormat: Text.PlainText
                font.family: root.model.serifFamily
                font.pixelSize: 28
                font.weight: Font.Medium
                opacity: root.showMessage ? 1 : 0
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                transform: Translate {
                    y: root.showMessage || Motion.reduced ? 0 : 20
                    Behavior on y { EaseOut { span: 1000 } }
                }
                Behavior on opacity { EaseOut { span: 1000 } }
            }

            Item { width: 1; height: 24 }

            Rectangle {
                objectName: "accentLine"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 2
                radius: 1
                color: Qt.rgba(root.model.accentColor.r, root.model.accentColor.g,
                               root.model.accentColor.b, root.model.accentColor.a * 0.3)
                opacity: root.showMessage ? 1 : 0
                Behavior on opacity { EaseOut { span: 1000 } }
            }
        }
    }

    Row {
        id: buttonRow
        objectName: "buttonRow"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        // Replies cannot be pressed before they are shown.
        enabled: root.showButtons
        opacity: root.showButtons ? 1 : 0
        Behavior on opacity { EaseOut { span: 800 } }

        Repeater {
            id: replies
            model: root.model.buttons
            OverlayButton {
                required property int index
                required property var modelData
                objectName: "replyButton_" + index
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                color: root.model.buttonFillColor
                textColour: root.model.buttonTextColor
                onClicked: root.model.reply(index)
            }
        }
    }
}
