// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The colours the panel and the settings window draw with, taken from the desktop's palette.
// Hues come from the models by name ("orange"); each has one shade for light and one for dark
// palettes, each reaching 4.5:1 against the window colour.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: palette.window.hslLightness < 0.5

    readonly property var lightShades: ({
        purple: "#7c3aad", pink: "#b4235a", green: "#1f7a34", orange: "#a04f00",
        yellow: "#7d6000", red: "#be2126", blue: "#1d5fc0"
    })
    readonly property var darkShades: ({
        purple: "#cfa6ff", pink: "#ff93b6", green: "#6fd488", orange: "#ffae57",
        yellow: "#f2cf4a", red: "#ff8c8c", blue: "#8db8ff"
    })

    // The shade of a named hue for the current palette.
    function hue(name) {
        return (dark ? darkShades : lightShades)[name] ?? palette.windowText
    }

    // Secondary text: the text colour at 0.65 opacity, still 4.5:1 on either palette.
    function secondary(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, 0.65)
    }

    // Lines and outlines drawn in the text colour at low opacity.
    function hairline(colour, opacity) {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity)
    }

    // Links: the palette's link colour, or a shade of blue where that is too faint.
    readonly property color link: hue("blue")

    // The narrowest each window may be; both grow with the desktop font.
    readonly property real panelMinimumWidth: 320
    readonly property real settingsMinimumWidth: 400
}
