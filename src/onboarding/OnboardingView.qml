// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tetherling.Onboarding

// The three first-run pages. Only the page index, the pulse and the reveal are view state; the
// texts and the completion come from the model.
Item {
    id: root

    required property OnboardingModel model

    property int currentPage: 0
    property real heartScale: 1.0
    property bool showContent: false

    readonly property var pages: model.pages
    readonly property bool onLastPage: currentPage >= pages.length - 1
    readonly property var easeOut: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property var easeInOut: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]

    function nextPage() {
        if (onLastPage)
            return
        currentPage += 1
        showContent = true
        pulse.stop()
        heartScale = 1.0
        pulse.start()
    }

    Component.onCompleted: {
        reveal.start()
        pulse.start()
    }

    // Seconds since the view was created. The reveal waits on this animation rather than on a
    // PauseAnimation, which waits on a wall-clock timer outside the animation clock.
    property real revealClock: 0
    onRevealClockChanged: if (revealClock >= 0.3) showContent = true
    NumberAnimation {
        id: reveal
        target: root
        property: "revealClock"
        from: 0
        to: 0.3
        duration: 300
    }

    SequentialAnimation {
        id: pulse
        loops: Animation.Infinite
        NumberAnimation {
            target: root; property: "heartScale"; to: 1.15; duration: 1200
            easing.type: Easing.BezierSpline; easing.bezierCurve: root.easeInOut
        }
        NumberAnimation {
            target: root; property: "heartScale"; to: 1.0; duration: 1200
            easing.type: Easing.BezierSpline; easing.bezierCurve: root.easeInOut
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.model.topColor }
            GradientStop { position: 1.0; color: root.model.bottomColor }
        }
    }

    Canvas {
        id: glow
        width: 800
        height: 800
        anchors.centerIn: parent
        onPaint: {
            const context = getContext("2d")
            const centre = width / 2
            const gradient = context.createRadialGradient(centre, centre, 50, centre, centre, 400)
            gradient.addColorStop(0, Qt.rgba(0.5, 0.2, 0.7, 0.06))
            gradient.addColorStop(1, Qt.rgba(0.5, 0.2, 0.7, 0))
            context.fillStyle = gradient
            context.fillRect(0, 0, width, height)
        }
    }

    // Texts laid out like the current page's, to size the stacks where the pages cross-fade.
    Text {
        id: titleMeasure
        visible: false
        width: root.width - 120
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: root.model.serifFamily
        font.pixelSize: 28
        font.weight: Font.Medium
        text: root.pages[root.currentPage].title
    }
    FontMetrics {
        id: subtitleMetrics
        font.pixelSize: 17
    }
    Text {
        id: subtitleMeasure
        visible: false
        width: root.width - 160
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 17
        lineHeightMode: Text.FixedHeight
        lineHeight: subtitleMetrics.height + 4
        text: root.pages[root.currentPage].subtitle
    }

    Item {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top

        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            Item {
                width: parent.width
                height: emojiMetrics.height + 20
                FontMetrics {
                    id: emojiMetrics
                    font.family: root.model.emojiFamily
                    font.pixelSize: 48
                }
                Repeater {
                    model: root.pages
                    Text {
                        required property int index
                        required property var modelData
                        objectName: "emoji_" + index
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.emoji
                        font.family: root.model.emojiFamily
                        font.pixelSize: 48
                        scale: root.heartScale
                        opacity: index === root.currentPage ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 400
                                easing.type: Easing.BezierSpline
                                easing.bezierCurve: root.easeInOut
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 12 }

            Item {
                width: parent.width
                height: titleMeasure.implicitHeight
                Repeater {
                    model: root.pages
                    Item {
                        required property int index
                        required property var modelData
                        anchors.fill: parent
                        opacity: index === root.currentPage ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 400
                                easing.type: Easing.BezierSpline
                                easing.bezierCurve: root.easeInOut
                            }
                        }
                        Text {
                            objectName: "title_" + parent.index
                            x: 60
                            width: parent.width - 120
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            color: "white"
                            font.family: root.model.serifFamily
                            font.pixelSize: 28
                            font.weight: Font.Medium
                            text: parent.modelData.title
                            opacity: root.showContent ? 1 : 0
                            transform: Translate {
                                y: root.showContent ? 0 : 20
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
                    }
                }
            }

            Item { width: 1; height: 20 }

            Item {
                width: parent.width
                height: subtitleMeasure.implicitHeight
                Repeater {
                    model: root.pages
                    Item {
                        required property int index
                        required property var modelData
                        anchors.fill: parent
                        opacity: index === root.currentPage ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 400
                                easing.type: Easing.BezierSpline
                                easing.bezierCurve: root.easeInOut
                            }
                        }
                        Text {
                            objectName: "sub_" + parent.index
                            x: 80
                            width: parent.width - 160
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            color: Qt.rgba(1, 1, 1, 0.55)
                            font.pixelSize: 17
                            lineHeightMode: Text.FixedHeight
                            lineHeight: subtitleMetrics.height + 4
                            text: parent.modelData.subtitle
                            opacity: root.showContent ? 1 : 0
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
            }
        }
    }

    Item {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 36
        anchors.rightMargin: 36
        anchors.bottomMargin: 80
        height: Math.max(dots.height, pageButton.visible ? pageButton.height : finalButton.height)

        Row {
            id: dots
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Repeater {
                model: root.pages.length
                Rectangle {
                    required property int index
                    objectName: "dot_" + index
                    width: 8
                    height: 8
                    radius: 4
                    color: index === root.currentPage ? Qt.rgba(1.0, 0.4, 0.5, 1) : Qt.rgba(1, 1, 1, 0.25)
                    Behavior on color { ColorAnimation { duration: 400 } }
                }
            }
        }

        Rectangle {
            id: pageButton
            objectName: "pageButton"
            visible: !root.onLastPage
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: caption.implicitWidth + 40
            height: caption.implicitHeight + 24
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.12)
            opacity: pageArea.pressed ? 0.7 : 1
            Text {
                id: caption
                objectName: "pageButtonCaption"
                anchors.centerIn: parent
                text: root.currentPage === 0 ? "Go on..." : "I'm listening..."
                color: Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: 15
                font.weight: Font.Medium
            }
            MouseArea {
                id: pageArea
                anchors.fill: parent
                onClicked: root.nextPage()
            }
        }

        Rectangle {
            id: finalButton
            objectName: "finalButton"
            visible: root.onLastPage
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: finalLabel.implicitWidth + 56
            height: finalLabel.implicitHeight + 28
            radius: 12
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Qt.rgba(0.9, 0.2, 0.35, 1) }
                GradientStop { position: 1.0; color: Qt.rgba(0.75, 0.15, 0.4, 1) }
            }
            opacity: finalArea.pressed ? 0.7 : 1
            Row {
                id: finalLabel
                anchors.centerIn: parent
                spacing: 6
                Text {
                    objectName: "finalButtonHeart"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uD83D\uDC95"
                    font.family: root.model.emojiFamily
                    font.pixelSize: 14
                }
                Text {
                    objectName: "finalButtonCaption"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "It's Official"
                    color: "white"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
            MouseArea {
                id: finalArea
                anchors.fill: parent
                onClicked: root.model.complete()
            }
        }
    }
}
