// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tetherling.Settings
import Tetherling.Style

// The settings window's content: General, Sensitivity, Stay quiet when and About, every control
// writing at once. Its implicit size is what the form needs at the desktop's font (400 wide at
// least); the window takes it, and when the screen is smaller the form scrolls. Tab moves
// between the controls, each showing a focus mark; Return presses the focused one.
Page {
    id: root
    required property SettingsModel model

    implicitWidth: Math.max(Theme.settingsMinimumWidth, form.implicitWidth + 32)
    implicitHeight: form.implicitHeight + 32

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
            Accessible.role: Accessible.Heading
        }
        Rectangle {
            Layout.fillWidth: true
            implicitWidth: box.implicitWidth + 20
            implicitHeight: box.implicitHeight + 20
            radius: 8
            color: Qt.lighter(root.palette.window, 1.06)
            border.color: Theme.hairline(root.palette.windowText, 0.12)
            ColumnLayout {
                id: box
                anchors { fill: parent; margins: 10 }
                spacing: 8
            }
        }
    }

    // A control's focus mark, in the highlight colour: clearly visible on either palette.
    component Mark: FocusMark {
        colour: root.palette.highlight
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
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Mark { control: option }
    }

    // One "Stay quiet when" reason, bound to the model's property of that name.
    component QuietSwitch: BoundSwitch {
        id: quiet
        required property string key
        objectName: key + "Switch"
        value: root.model[key]
        onFlipped: on => root.model[quiet.key] = on
        Mark { control: quiet }
    }

    component LinkButton: AbstractButton {
        id: link
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        Accessible.role: Accessible.Link
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Label {
            text: link.text
            color: Theme.link
            font.underline: link.hovered || link.activeFocus
            opacity: link.pressed ? 0.6 : 1
        }
        Mark { control: link }
    }

    component PushButton: Button {
        id: push
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Mark { control: push }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: form.implicitHeight + 32
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: form
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 14

            Section {
                title: "General"
                BoundSwitch {
                    id: enabledSwitch
                    objectName: "enabledSwitch"
                    text: "Enable Tetherling"
                    value: root.model.enabled
                    onFlipped: on => root.model.enabled = on
                    Mark { control: enabledSwitch }
                }
                BoundSwitch {
                    id: loginSwitch
                    objectName: "launchAtLoginSwitch"
                    text: "Launch at Login"
                    value: root.model.launchAtLogin
                    onFlipped: on => root.model.launchAtLogin = on
                    Mark { control: loginSwitch }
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
                LevelButton {
                    level: 0
                    text: "Lid close only"
                    Layout.fillWidth: true
                }
                LevelButton {
                    level: 1
                    text: "Lid close + display sleep"
                    Layout.fillWidth: true
                }
                LevelButton {
                    level: 2
                    text: "Lid close + display sleep + screen lock"
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: 8
                    TextMetrics {
                        id: widestGrace
                        font: graceLabel.font
                        text: "Grace period: 88 min"
                    }
                    Label {
                        id: graceLabel
                        objectName: "graceLabel"
                        text: root.model.gracePeriodText
                        // As wide as the widest text, so the slider stays put as the number grows.
                        Layout.minimumWidth: Math.ceil(widestGrace.advanceWidth)
                    }
                    Slider {
                        id: graceSlider
                        objectName: "graceSlider"
                        from: 1
                        to: 15
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: root.model.gracePeriod
                        Layout.fillWidth: true
                        Layout.minimumWidth: 120
                        Accessible.name: "Grace period"
                        onMoved: root.model.setGracePeriodFromSlider(value)
                        Mark { control: graceSlider }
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
                        font: TextStyle.caption
                        color: Theme.secondary(root.palette.windowText)
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                Flow {
                    spacing: 16
                    Layout.fillWidth: true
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
                    spacing: 8
                    PushButton {
                        objectName: "checkUpdatesButton"
                        text: "Check for Updates"
                        onClicked: root.model.checkForUpdates()
                    }
                    Item { Layout.fillWidth: true }
                    PushButton {
                        objectName: "quitButton"
                        text: "Quit Tetherling"
                        onClicked: root.model.quit()
                    }
                }
            }
        }
    }
}
