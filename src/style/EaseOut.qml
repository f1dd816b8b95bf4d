// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tetherling.Style

// An ease-out number animation over `span` milliseconds; instant while motion is reduced.
NumberAnimation {
    property int span: 1000
    duration: Motion.duration(span)
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeOut
}
