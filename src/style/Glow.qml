// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The overlay's radial glow: `colour` at the centre, clear from radius 400 on, starting to
// fade at radius 50. Centred on its parent; takes no input.
Canvas {
    id: glow
    required property color colour

    width: 800
    height: 800
    anchors.centerIn: parent
    onColourChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        const centre = width / 2
        const gradient = context.createRadialGradient(centre, centre, 50, centre, centre, 400)
        gradient.addColorStop(0, glow.colour)
        gradient.addColorStop(1, Qt.rgba(glow.colour.r, glow.colour.g, glow.colour.b, 0))
        context.fillStyle = gradient
        context.fillRect(0, 0, width, height)
    }
}
