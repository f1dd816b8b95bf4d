// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/PortalDesktopAnimations.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

// Works out whether the desktop wants animations from two settings, one GNOME's and one KDE's. The
// constructor subscribes to changes and sends one asynchronous read per setting. Replies and
// change signals both pass through unwrapped() into apply(), which stores the value and signals
// only when the combined answer differs. A setting that has not arrived stays empty and does not
// switch animations off.
Q_LOGGING_CATEGORY(lcAnimations, "tetherling.animations", QtWarningMsg)

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeKey = QStringLiteral("AnimationDurationFactor");

// Read answers a variant inside a variant (older portals) or a plain one.
QVariant unwrapped(QVariant value)
{
    // Peels one layer per turn, so a variant holding a variant holding false comes out as plain
    // false.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

PortalDesktopAnimations::PortalDesktopAnimations(QDBusConnection bus, QObject* parent)
    : DesktopAnimations(parent)
    , m_bus(std::move(bus))
{
    // The slot's signature names QDBusVariant; the type must be known by name first.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the reads are sent, so a change made while they are under way is still
    // heard.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
        this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(gnomeGroup, gnomeKey);
    read(kdeGroup, kdeKey);
}

bool PortalDesktopAnimations::animationsEnabled() const
{
    // An empty optional does not equal false, so only a received false matches here.
    if (m_gnomeAnimations == false)
        return false;
    // A factor of 0 turns animations off; 0.5 merely shortens them and leaves them on.
    if (m_kdeDurationFactor && *m_kdeDurationFactor <= 0.0)
        return false;
    return true;
}

void PortalDesktopAnimations::settingChanged(
    const QString& group, const QString& key, const QDBusVariant& value)
{
    apply(group, key, unwrapped(value.variant()));
}

void PortalDesktopAnimations::read(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, group, key](QDBusPendingCallWatcher* finished) {
            // Deleted later because the watcher is still emitting the signal that runs this code.
            finished->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *finished;
            // A reply whose type is not a variant also counts as an error here.
            if (reply.isError()) {
                // No portal, or a desktop without that key: nothing to follow.
                qCDebug(lcAnimations) << group << key << reply.error().message();
                return;
            }
            apply(group, key, unwrapped(reply.value().variant()));
        });
}

void PortalDesktopAnimations::apply(const QString& group, const QString& key, const QVariant& value)
{
    // Taken before storing, to compare the combined answer. If GNOME already says false and KDE
    // then sends 0, the answer stays false and nothing is emitted.
    const bool before = animationsEnabled();
    // The portal signals other settings too; those fall through to the return, as does a value of
    // an unusable type, which leaves the stored one standing.
    if (group == gnomeGroup && key == gnomeKey && value.canConvert<bool>())
        m_gnomeAnimations = value.toBool();
    else if (group == kdeGroup && key == kdeKey && value.canConvert<double>())
        m_kdeDurationFactor = value.toDouble();
    else
        return;
    if (animationsEnabled() != before)
        Q_EMIT animationsEnabledChanged();
}

std::unique_ptr<DesktopAnimations> createDesktopAnimations()
{
    // The default arguments apply: the session bus, and no parent, so the returned pointer is the
    // sole owner.
    return std::make_unique<PortalDesktopAnimations>();
}
