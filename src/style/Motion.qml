// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Tetherling.Style

// The easing curves every view animates with, and whether the desktop asked for less motion:
// then movements and pulses stop and fades are instant.
QtObject {
    readonly property bool reduced: DesktopMotion.reduced
    readonly property var easeOut: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property var easeInOut: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]

    // `milliseconds`, or none while motion is reduced.
    function duration(milliseconds) {
        return reduced ? 0 : milliseconds
    }
}
