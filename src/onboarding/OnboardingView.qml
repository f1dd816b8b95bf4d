// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tetherling.Onboarding
import Tetherling.Style

// The three first-run pages. Only the page index, the pulse and the reveal are view state; the
// texts, colours and the completion come from the model.
//
// Each page lays out on its own layer, so during the cross-fade the outgoing page stays exactly
// where it was while the next one fades in. Once the user gives the window focus (a click),
// Tab reaches the page button and Return or Space presses it.
FocusScope {
    id: root

    required property OnboardingModel model

    property int currentPage: 0
    property real heartScale: 1.0
    property bool showContent: false

    readonly property var pages: model.pages
    readonly property bool onLastPage: currentPage >= pages.length - 1

    Accessible.role: Accessible.Dialog
    Accessible.name: "Welcome to Tetherling"

    function nextPage() {
        if (onLastPage)
            return
        currentPage += 1
        showContent = true
        pulse.stop()
        heartScale = 1.0
        startPulse()
    }

    function startPulse() {
        if (!Motion.reduced)
            pulse.start()
    }

    Connections {
        target: Motion
        function onReducedChanged() {
            pulse.stop()
            root.heartScale = 1.0
            root.showContent = true
            root.startPulse()
        }
    }

    focus: true
    Component.onCompleted: {
        if (Motion.reduced)
            showContent = true
        else
            reveal.start()
        startPulse()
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
        objectName: "pulse"
        loops: Animation.Infinite
        EaseInOut { target: root; property: "heartScale"; to: 1.15; span: 1200 }
        EaseInOut { target: root; property: "heartScale"; to: 1.0; span: 1200 }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.model.topColor }
            GradientStop { position: 1.0; color: root.model.bottomColor }
        }
    }

    Glow {
        colour: root.model.glowColor
    }

    FontMetrics {
        id: subtitleMetrics
        font.pixelSize: 17
    }

    Item {
        id: pageArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top

        Repeater {
            model: root.pages
            Item {
                id: page
                objectName: "page_" + index
                required property int index
                required property var modelData
                readonly property bool current: index === root.currentPage
                // The pulse goes on with the new page; the outgoing emoji keeps its size.
                property real frozenScale: 1.0
                onCurrentChanged: if (!current) frozenScale = root.heartScale

                anchors.fill: parent
                opacity: current ? 1 : 0
                visible: opacity > 0
                Accessible.ignored: !current
                Behavior on opacity { EaseInOut { span: 400 } }

                Column {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "emoji_" + page.index
                        anchors.horizontalCenter: parent.horizontalCenter
                        bottomPadding: 20
                        text: page.modelData.emoji
                        font.family: root.model.emojiFamily
                        font.pixelSize: 48
                        scale: page.current ? root.heartScale : page.frozenScale
                        Accessible.role: Accessible.Graphic
                        Accessible.name: page.modelData.emojiName
                    }

                    Item { width: 1; height: 12 }

                    Text {
                        objectName: "title_" + page.index
                        x: 60
                        width: parent.width - 120
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        horizontalAlignment: Text.AlignHCenter
                        color: "white"
                        font.family: root.model.serifFamily
                        font.pixelSize: 28
                        font.weight: Font.Medium
                        text: page.modelData.title
                        textFormat: Text.PlainText
                        opacity: root.showContent ? 1 : 0
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        transform: Translate {
                            y: root.showContent || Motion.reduced ? 0 : 20
                            Behavior on y { EaseOut { span: 1000 } }
                        }
                        Behavior on opacity { EaseOut { span: 1000 } }
                    }

                    Item { width: 1; height: 20 }

                    Text {
                        objectName: "sub_" + page.index
                        x: 80
                        width: parent.width - 160
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        horizontalAlignment: Text.AlignHCenter
                        color: Qt.rgba(1, 1, 1, 0.55)
                        font.pixelSize: 17
                        lineHeightMode: Text.FixedHeight
                        lineHeight: subtitleMetrics.height + 4
                        text: page.modelData.subtitle
                        textFormat: Text.PlainText
                        opacity: root.showContent ? 1 : 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Behavior on opacity { EaseOut { span: 1000 } }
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
            Accessible.role: Accessible.StaticText
            Accessible.name: "Page " + (root.currentPage + 1) + " of " + root.pages.length
            Repeater {
                model: root.pages.length
                Rectangle {
                    required property int index
                    objectName: "dot_" + index
                    width: 8
                    height: 8
                    radius: 4
                    color: index === root.currentPage ? root.model.dotColor : Qt.rgba(1, 1, 1, 0.25)
                    Behavior on color { ColorAnimation { duration: Motion.duration(400) } }
                }
            }
        }

        OverlayButton {
            id: pageButton
            objectName: "pageButton"
            visible: !root.onLastPage
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.currentPage === 0 ? "Go on..." : "I'm listening..."
            color: Qt.rgba(1, 1, 1, 0.12)
            textColour: Qt.rgba(1, 1, 1, 0.9)
            onClicked: {
                root.nextPage()
                if (root.onLastPage && activeFocus)
                    finalButton.forceActiveFocus()
            }
        }

        OverlayButton {
            id: finalButton
            objectName: "finalButton"
            visible: root.onLastPage
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "It's Official"
            emoji: "\uD83D\uDC95"
            emojiFamily: root.model.emojiFamily
            pixelSize: 16
            fontWeight: Font.DemiBold
            horizontalPadding: 28
            verticalPadding: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: root.model.commitLeadingColor }
                GradientStop { position: 1.0; color: root.model.commitTrailingColor }
            }
            onClicked: root.model.complete()
        }
    }
}
