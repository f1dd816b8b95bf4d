// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The text styles the views name, scaled from the desktop's own font, and the spacing that
// grows with it.
QtObject {
    readonly property real base: Application.font.pointSize > 0 ? Application.font.pointSize : 10
    readonly property font body: Qt.font({ pointSize: base })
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

    // `text` as styled text with each emoji run in the emoji face at `emojiScale` of
    // `pointSize`, so inline emoji match the letters around them. Markup in `text` is escaped:
    // a message is always shown verbatim.
    readonly property var emojiRun: /((?:[\uD83C-\uD83E][\uDC00-\uDFFF]|[\u2300-\u23FF\u2600-\u27BF]|\uFE0F|\u200D)+)/g

    function withEmoji(text, pointSize) {
        const escaped = text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        return escaped.replace(emojiRun,
                               "<span style=\"font-family:'" + emojiFamily + "'; font-size:"
                               + (pointSize * emojiScale).toFixed(1) + "pt\">$1</span>")
    }

    // `text` without its emoji, for a screen reader.
    function withoutEmoji(text) {
        return text.replace(emojiRun, "").trim()
    }
}
