// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.Settings

// The settings window's content: General, Sensitivity, Stay quiet when and About, every control
// writing at once.
Page {
    id: root
    required property SettingsModel model

    width: 400
    height: 480

    readonly property color secondary: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                               palette.windowText.b, 0.6)
    readonly property real base: Application.font.pointSize > 0 ? Application.font.pointSize : 10

    // One group of the form: a heading above a rounded box of rows.
    component Section: ColumnLayout {
        id: section
        property string title
        default property alias rows: box.data
        spacing: 6
        Layout.fillWidth: true
        Label {
            text: section.title
            font.weight: Font.DemiBold
            Layout.leftMargin: 4
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: box.implicitHeight + 20
            radius: 8
            color: Qt.lighter(palette.window, 1.06)
            border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.12)
            ColumnLayout {
                id: box
                anchors { fill: parent; margins: 10 }
                spacing: 8
            }
        }
    }

    // One trigger level of the radio group.
    component LevelButton: RadioButton {
        id: option
        required property int level
        objectName: "level" + level
        ButtonGroup.group: levels
        checked: root.model.sensitivityLevel === level
        onClicked: {
            root.model.sensitivityLevel = level
            checked = Qt.binding(() => root.model.sensitivityLevel === option.level)
        }
    }

    // One "Stay quiet when" reason, bound to the model's property of that name.
    component QuietSwitch: Switch {
        id: quiet
        required property string key
        objectName: key + "Switch"
        checked: root.model[key]
        onToggled: {
            root.model[key] = checked
            checked = Qt.binding(() => root.model[quiet.key])
        }
    }

    component LinkButton: AbstractButton {
        id: link
        hoverEnabled: true
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        contentItem: Label {
            text: link.text
            color: palette.highlight
            font.underline: link.hovered
            opacity: link.pressed ? 0.6 : 1
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form
            x: 16
            y: 16
            width: root.width - 32
            spacing: 14

            Section {
                title: "General"
                Switch {
                    objectName: "enabledSwitch"
                    text: "Enable Tetherling"
                    checked: root.model.enabled
                    onToggled: {
                        root.model.enabled = checked
                        checked = Qt.binding(() => root.model.enabled)
                    }
                }
                Switch {
                    objectName: "launchAtLoginSwitch"
                    text: "Launch at Login"
                    checked: root.model.launchAtLogin
                    onToggled: {
                        root.model.launchAtLogin = checked
                        checked = Qt.binding(() => root.model.launchAtLogin)
                    }
                }
                Switch {
                    objectName: "dimOtherScreensSwitch"
                    text: "Dim the other screens"
                    checked: root.model.dimOtherScreens
                    onToggled: {
                        root.model.dimOtherScreens = checked
                        checked = Qt.binding(() => root.model.dimOtherScreens)
                    }
                }
            }

            Section {
                title: "Sensitivity"
                Label { text: "Trigger on:" }
                ButtonGroup { id: levels }
                LevelButton { level: 0; text: "Lid close only" }
                LevelButton { level: 1; text: "Lid close + display sleep" }
                LevelButton { level: 2; text: "Lid close + display sleep + screen lock" }
                RowLayout {
                    Label {
                        objectName: "graceLabel"
                        text: root.model.gracePeriodText
                    }
                    Slider {
                        objectName: "graceSlider"
                        from: 1
                        to: 15
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: root.model.gracePeriod
                        Layout.fillWidth: true
                        onMoved: root.model.setGracePeriodFromSlider(value)
                    }
                }
            }

            Section {
                title: "Stay quiet when"
                QuietSwitch { key: "quietWhenMeeting"; text: "A meeting app is in front" }
                QuietSwitch { key: "quietWhenDoNotDisturb"; text: "Do not disturb is on" }
                QuietSwitch { key: "quietWhenFullScreen"; text: "A window is full screen" }
                QuietSwitch {
                    key: "quietWhenScreenKeptAwake"
                    text: "Another app keeps the screen awake"
                }
            }

            Section {
                title: "About"
                ColumnLayout {
                    spacing: 4
                    Label {
                        objectName: "versionLabel"
                        text: root.model.versionText
                        font.weight: Font.Bold
                    }
                    Label {
                        text: "Your laptop has separation anxiety."
                        font.pointSize: root.base * 0.85
                        color: root.secondary
                    }
                }
                RowLayout {
                    spacing: 16
                    LinkButton {
                        objectName: "websiteLink"
                        text: "Website"
                        onClicked: root.model.openWebsite()
                    }
                    LinkButton {
                        objectName: "privacyLink"
                        text: "Privacy Policy"
                        onClicked: root.model.openPrivacyPolicy()
                    }
                    LinkButton {
                        objectName: "supportLink"
                        text: "Support"
                        onClicked: root.model.openSupport()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Button {
                        objectName: "checkUpdatesButton"
                        text: "Check for Updates"
                        onClicked: root.model.checkForUpdates()
                    }
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "quitButton"
                        text: "Quit Tetherling"
                        onClicked: root.model.quit()
                    }
                }
            }
        }
    }
}
