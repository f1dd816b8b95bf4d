// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Tetherling.Style

// A label whose `plainText` may hold emoji among its words: they are drawn in the emoji face at
// the size that matches the letters, and a screen reader hears the words only.
Label {
    required property string plainText

    text: TextStyle.withEmoji(plainText, font.pointSize)
    textFormat: Text.RichText
    Accessible.name: TextStyle.withoutEmoji(plainText)
}
