// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/DesktopMotion.h"

#include <QJSEngine>

// Hands C++ callers and QML engines the same heap object, which is created on first use and not
// deleted, and signals changes to its one setting.
DesktopMotion& DesktopMotion::shared()
{
    static DesktopMotion* const motion = new DesktopMotion;
    return *motion;
}

DesktopMotion* DesktopMotion::create(QQmlEngine*, QJSEngine*)
{
    DesktopMotion* motion = &shared();
    // Every engine shares it; none may delete it.
    QJSEngine::setObjectOwnership(motion, QJSEngine::CppOwnership);
    return motion;
}

void DesktopMotion::setReduced(bool reduced)
{
    // Setting the same value again emits nothing.
    if (reduced == m_reduced)
        return;
    m_reduced = reduced;
    Q_EMIT reducedChanged();
}
