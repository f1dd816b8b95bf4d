// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tetherling.Style

// An ease-in-out number animation over `span` milliseconds; instant while motion is reduced.
NumberAnimation {
    property int span: 400
    duration: Motion.duration(span)
    easing.type: Easing.BezierSpline
    easing.bezierCurve: Motion.easeInOut
}
