// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tetherling.Splash

// The wake splash: gradient, glow, the emoji and message, and a moment later the replies. The
// two reveal flags are its only state; everything else comes from the model.
Item {
    id: root

    required property SplashModel model

    property bool showMessage: false
    property bool showButtons: false

    readonly property var easeOut: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property bool onScreen: Window.window !== null && Window.window.visible
    property bool revealStarted: false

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
        revealClockAnimation.start()
    }
    onOnScreenChanged: if (onScreen) startReveal()
    Component.onCompleted: if (onScreen) startReveal()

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

    Canvas {
        width: 800
        height: 800
        anchors.centerIn: parent
        onPaint: {
            const context = getContext("2d")
            const centre = width / 2
            const colour = root.model.glowColor
            const gradient = context.createRadialGradient(centre, centre, 50, centre, centre, 400)
            gradient.addColorStop(0, colour)
            gradient.addColorStop(1, Qt.rgba(colour.r, colour.g, colour.b, 0))
            context.fillStyle = gradient
            context.fillRect(0, 0, width, height)
        }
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
                Behavior on opacity {
                    NumberAnimation {
                        duration: 1000
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: root.easeOut
                    }
                }
            }

            Text {
                objectName: "message"
                x: 60
                width: parent.width - 120
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                text: root.model.message
                textFormat: Text.PlainText
                font.family: root.model.serifFamily
                font.pixelSize: 28
                font.weight: Font.Medium
                opacity: root.showMessage ? 1 : 0
                transform: Translate {
                    y: root.showMessage ? 0 : 20
                    Behavior on y {
                        NumberAnimation {
                            duration: 1000
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: root.easeOut
                        }
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: 1000
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: root.easeOut
                    }
                }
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
                Behavior on opacity {
                    NumberAnimation {
                        duration: 1000
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: root.easeOut
                    }
                }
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
        Behavior on opacity {
            NumberAnimation {
                duration: 800
                easing.type: Easing.BezierSpline
                easing.bezierCurve: root.easeOut
            }
        }

        Repeater {
            model: root.model.buttons
            Rectangle {
                id: button
                required property int index
                required property var modelData
                objectName: "replyButton_" + index
                anchors.verticalCenter: parent.verticalCenter
                width: label.implicitWidth + 40
                height: label.implicitHeight + 24
                radius: 12
                color: root.model.buttonFillColor
                opacity: area.pressed ? 0.7 : 1
                Text {
                    id: label
                    objectName: "replyLabel_" + button.index
                    anchors.centerIn: parent
                    text: button.modelData.text
                    textFormat: Text.PlainText
                    color: root.model.buttonTextColor
                    font.pixelSize: 15
                    font.weight: Font.Medium
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: root.model.reply(button.index)
                }
            }
        }
    }
}
