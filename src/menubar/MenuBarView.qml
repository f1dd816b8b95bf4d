// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.MenuBar
import Tetherling.Style

// The panel that opens from the tray icon: name, mood and switch; paused notice; status and
// warmth, and why the last wake stayed quiet; the latest wakes; pausing; the commands. It is as
// wide as its rows need at the desktop's font (320 at least); when the window is shorter than it
// would like, the history list gives way.
Pane {
    id: root
    required property MenuBarModel model

    implicitWidth: Math.max(Theme.panelMinimumWidth, column.implicitWidth)
    padding: 0
    topPadding: 12
    bottomPadding: 12

    // A line that separates the panel from whatever window lies behind it.
    background: Rectangle {
        color: root.palette.window
        border.width: 1
        border.color: Theme.hairline(root.palette.windowText, 0.35)
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.hairline(palette.windowText, 0.15)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.leftMargin: TextStyle.horizontalPadding
            Layout.rightMargin: TextStyle.horizontalPadding
            Row {
                spacing: 5
                Accessible.role: Accessible.StaticText
                Accessible.name: root.model.headerText
                Label {
                    objectName: "headerEmoji"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.headerEmoji
                    font.pointSize: TextStyle.headline.pointSize * TextStyle.emojiScale
                    font.family: TextStyle.emojiFamily
                }
                Label {
                    objectName: "headerTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tetherling"
                    font: TextStyle.headline
                }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
            BoundSwitch {
                id: enabledSwitch
                objectName: "enabledSwitch"
                Accessible.name: "Enable Tetherling"
                padding: 0
                value: root.model.enabled
                onFlipped: on => root.model.enabled = on
                FocusMark { control: enabledSwitch; colour: root.palette.highlight }
            }
        }

        Label {
            objectName: "cannotSaveLine"
            visible: !root.model.canSave
            text: "Tetherling can't save its settings"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextStyle.caption
            color: Theme.secondary(root.palette.windowText)
            Layout.fillWidth: true
            Layout.leftMargin: TextStyle.horizontalPadding
            Layout.rightMargin: TextStyle.horizontalPadding
        }

        EmojiLabel {
            objectName: "pausedLine"
            visible: plainText !== ""
            plainText: root.model.pausedText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            font: TextStyle.caption
            color: Theme.secondary(root.palette.windowText)
            Layout.leftMargin: TextStyle.horizontalPadding
            Layout.rightMargin: TextStyle.horizontalPadding
        }

        Divider {}

        ColumnLayout {
            spacing: 8
            Layout.leftMargin: TextStyle.horizontalPadding
            Layout.rightMargin: TextStyle.horizontalPadding
            Label {
                text: "RELATIONSHIP STATUS"
                font: TextStyle.caption2Semibold
                color: Theme.secondary(root.palette.windowText)
            }
            RowLayout {
                spacing: 8
                Label {
                    objectName: "statusLabel"
                    text: root.model.statusLabel
                    font: TextStyle.title3
                    color: Theme.hue(root.model.statusHue)
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Row {
                    spacing: 4
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "🔥"
                        font.pointSize: TextStyle.caption.pointSize * TextStyle.emojiScale
                        font.family: TextStyle.emojiFamily
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "warmthLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.warmthText
                        font: TextStyle.caption
                        color: Theme.hue(root.model.warmthHue)
                    }
                }
            }
            Label {
                objectName: "quietLine"
                visible: text !== ""
                text: root.model.quietLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                font: TextStyle.caption
                color: Theme.secondary(root.palette.windowText)
            }
        }

        Divider {}

        HistorySection {
            model: root.model
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Divider {}

        RowLayout {
            spacing: 12
            Layout.leftMargin: TextStyle.horizontalPadding
            Layout.rightMargin: TextStyle.horizontalPadding
            CommandButton {
                objectName: "pauseHourButton"
                visible: !root.model.paused
                text: "Pause for 1 hour"
                onClicked: root.model.pauseForAnHour()
            }
            CommandButton {
                objectName: "pauseTomorrowButton"
                visible: !root.model.paused
                text: "Pause until tomorrow"
                onClicked: root.model.pauseUntilTomorrow()
            }
            CommandButton {
                objectName: "resumeButton"
                visible: root.model.paused
                text: "Resume"
                onClicked: root.model.resume()
            }
        }

        RowLayout {
            spacing: 12
            Layout.leftMargin: TextStyle.horizontalPadding
            Layout.rightMargin: TextStyle.horizontalPadding
            CommandButton {
                objectName: "settingsButton"
                text: "Settings"
                symbol: "gear"
                onClicked: root.model.openSettings()
            }
            CommandButton {
                objectName: "updatesButton"
                text: "Updates"
                symbol: "updates"
                onClicked: root.model.checkForUpdates()
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
            CommandButton {
                objectName: "quitButton"
                text: "Quit"
                textColor: Theme.secondary(root.palette.windowText)
                onClicked: root.model.quit()
            }
        }
    }
}
