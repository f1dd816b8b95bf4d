// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One of the panel's symbols, drawn in `colour` so it follows the palette like the text beside
// it: the SVG is built here with that colour and handed to the image as a data URL.
Image {
    id: glyph
    required property string name
    required property color colour
    property real size: 12

    readonly property var shapes: ({
        gear: "<g fill='COLOUR'><g id='tooth'><rect x='10' y='1' width='4' height='5' rx='1'/></g>"
              + "<use href='#tooth' transform='rotate(45 12 12)'/><use href='#tooth' transform='rotate(90 12 12)'/>"
              + "<use href='#tooth' transform='rotate(135 12 12)'/><use href='#tooth' transform='rotate(180 12 12)'/>"
              + "<use href='#tooth' transform='rotate(225 12 12)'/><use href='#tooth' transform='rotate(270 12 12)'/>"
              + "<use href='#tooth' transform='rotate(315 12 12)'/></g>"
              + "<circle cx='12' cy='12' r='6.5' fill='none' stroke='COLOUR' stroke-width='3'/>",
        updates: "<g fill='none' stroke='COLOUR' stroke-width='2.4' stroke-linecap='round'>"
                 + "<path d='M4.5 10 A8 8 0 0 1 18.5 7'/><path d='M19.5 14 A8 8 0 0 1 5.5 17'/></g>"
                 + "<g fill='COLOUR'><path d='M20.5 3 L20.5 9.5 L14 9.5 Z'/><path d='M3.5 21 L3.5 14.5 L10 14.5 Z'/></g>"
    })

    function hex(colour) {
        const channel = value => ("0" + Math.round(value * 255).toString(16)).slice(-2)
        return "#" + channel(colour.r) + channel(colour.g) + channel(colour.b)
    }

    source: "data:image/svg+xml;utf8," + encodeURIComponent(
                "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' width='24' height='24'"
                + " opacity='" + colour.a + "'>" + shapes[name].replace(/COLOUR/g, hex(colour)) + "</svg>")
    sourceSize.width: Math.ceil(size * 2)
    sourceSize.height: Math.ceil(size * 2)
    // Drawn at twice its size for sharpness; a layout holding it gives it `size` (see
    // CommandButton).
    width: size
    height: size
    Accessible.ignored: true
}
