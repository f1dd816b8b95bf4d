// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Whether the desktop asked for less motion (animations switched off). One per process, shared
// by every view's QML engine as the singleton DesktopMotion; the composition root keeps it in
// step with the desktop's setting, so a change applies to views already on screen. Until then
// motion is not reduced. Main thread only.
class DesktopMotion final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

public:
    static DesktopMotion& shared();
    static DesktopMotion* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);

Q_SIGNALS:
    void reducedChanged();

private:
    DesktopMotion() = default;

    bool m_reduced = false;
};
