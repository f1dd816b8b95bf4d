// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QQmlEngine;

// Lets `engine` find the app's QML modules (Tetherling.Style among them) by URI. Qt 6.4 looks
// in the resource folder qt_add_qml_module puts them in (qrc:/qt/qml) only from 6.5 on; call
// this on every engine before it loads a view.
void addAppQmlImportPath(QQmlEngine& engine);
