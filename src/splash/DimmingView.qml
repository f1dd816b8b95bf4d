// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tetherling.Splash

// What another screen shows while the overlay is up: the overlay's gradient and nothing else.
Rectangle {
    id: root
    required property BackdropModel model

    objectName: "dimming"
    gradient: Gradient {
        GradientStop { position: 0.0; color: root.model.topColor }
        GradientStop { position: 1.0; color: root.model.bottomColor }
    }
}
