// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The text styles the views name, scaled from the desktop's own font.
QtObject {
    readonly property real base: Application.font.pointSize > 0 ? Application.font.pointSize : 10
    readonly property font headline: Qt.font({ pointSize: base, weight: Font.Bold })
    readonly property font subheadline: Qt.font({ pointSize: base * 0.92, weight: Font.DemiBold })
    readonly property font title3: Qt.font({ pointSize: base * 1.25, weight: Font.Bold })
    readonly property font caption: Qt.font({ pointSize: base * 0.85 })
    readonly property font caption2: Qt.font({ pointSize: base * 0.8 })
    readonly property font caption2Semibold: Qt.font({ pointSize: base * 0.8, weight: Font.DemiBold, letterSpacing: 1 })
    // Emoji in their colour glyphs: the default text font draws some of them as outlines.
    readonly property string emojiFamily: "Noto Color Emoji"
    // Colour emoji draw smaller than letters of the same size; this brings them level.
    readonly property real emojiScale: 1.25
    // The padding a stack's elements keep from the panel's sides.
    readonly property real horizontalPadding: 16

    function secondary(color) {
        return Qt.rgba(color.r, color.g, color.b, 0.6)
    }
}
