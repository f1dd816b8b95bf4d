// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A switch that shows `value` and reports the user's flips through `flipped`. After a flip it
// follows `value` again, so a write that did not take (a refused login item) shows as it is.
Switch {
    id: control
    property bool value
    signal flipped(bool on)

    checked: value
    onToggled: {
        flipped(checked)
        checked = Qt.binding(() => control.value)
    }
    // Return flips it as Space does.
    Keys.onReturnPressed: { toggle(); toggled() }
    Keys.onEnterPressed: { toggle(); toggled() }
}
