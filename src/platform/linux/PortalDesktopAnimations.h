// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopAnimations.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include <optional>

// The desktop's animation setting through the settings portal (org.freedesktop.portal.Settings
// on org.freedesktop.portal.Desktop): GNOME's org.gnome.desktop.interface enable-animations and
// KDE's org.kde.kdeglobals.KDE AnimationDurationFactor, where 0 means off. Read once without
// blocking, then followed through SettingChanged. A missing portal or key leaves animations on.
class PortalDesktopAnimations final : public DesktopAnimations
{
    Q_OBJECT

public:
    explicit PortalDesktopAnimations(
        QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    bool animationsEnabled() const override;

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& group, const QString& key);
    void apply(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    std::optional<bool> m_gnomeAnimations;
    std::optional<double> m_kdeDurationFactor;
};
