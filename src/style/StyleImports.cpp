// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/StyleImports.h"

#include <QQmlEngine>

void addAppQmlImportPath(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}
