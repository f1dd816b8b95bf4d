// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.MenuBar

// The panel that opens from the tray icon: name, mood and switch; paused notice; status and
// warmth, and why the last wake stayed quiet; the latest wakes; pausing; the commands.
Pane {
    id: root
    required property MenuBarModel model

    width: 320
    padding: 0
    topPadding: 12
    bottomPadding: 12

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
    }

    ColumnLayout {
        width: parent.width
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
                    text: root.model.headerEmoji
                    font.pointSize: TextStyle.headline.pointSize * TextStyle.emojiScale
                    font.family: TextStyle.emojiFamily
                }
                Label {
                    objectName: "headerTitle"
                    text: "Tetherling"
                    font: TextStyle.headline
                }
            }
            Item { Layout.fillWidth: true }
            Switch {
                objectName: "enabledSwitch"
                Accessible.name: "Enable Tetherling"
                padding: 0
                checked: root.model.enabled
                onToggled: {
                    root.model.enabled = checked
                    checked = Qt.binding(() => root.model.enabled)
                }
            }
        }

        Label {
            objectName: "pausedLine"
            visible: text !== ""
            text: root.model.pausedText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            font: TextStyle.caption
            color: TextStyle.secondary(palette.windowText)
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
                color: TextStyle.secondary(palette.windowText)
            }
            RowLayout {
                Label {
                    objectName: "statusLabel"
                    text: root.model.statusLabel
                    font: TextStyle.title3
                    color: root.model.statusColor
                }
                Item { Layout.fillWidth: true }
                Row {
                    spacing: 4
                    Label {
                        text: "🔥"
                        font.pointSize: TextStyle.caption.pointSize * TextStyle.emojiScale
                        font.family: TextStyle.emojiFamily
                    }
                    Label {
                        objectName: "warmthLabel"
                        text: root.model.warmthText
                        font: TextStyle.caption
                        color: root.model.warmthColor
                    }
                }
            }
            Label {
                objectName: "quietLine"
                visible: text !== ""
                text: root.model.quietLine
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                font: TextStyle.caption
                color: TextStyle.secondary(palette.windowText)
            }
        }

        Divider {}

        HistorySection {
            model: root.model
            Layout.fillWidth: true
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
                symbol: "gear.svg"
                onClicked: root.model.openSettings()
            }
            CommandButton {
                objectName: "updatesButton"
                text: "Updates"
                symbol: "updates.svg"
                onClicked: root.model.checkForUpdates()
            }
            Item { Layout.fillWidth: true }
            CommandButton {
                objectName: "quitButton"
                text: "Quit"
                textColor: TextStyle.secondary(palette.windowText)
                onClicked: root.model.quit()
            }
        }
    }
}
