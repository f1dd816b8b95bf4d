// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/MutterDisplayPower.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/LinuxLog.h"
#include "platform/linux/ServicePresence.h"

#include <QDBusMessage>

namespace {
// Reports whether the displays are off, from Mutter's PowerSaveMode property. After start(),
// presence reports reach serviceChanged(), which announces availability and reads the mode when
// Mutter is there. Replies to that read and PropertiesChanged signals both end in modeRead(),
// which turns the number into reported(). m_generation marks which presence period a read belongs
// to.
const QString service = QStringLiteral("org.gnome.Mutter.DisplayConfig");
const QString path = QStringLiteral("/org/gnome/Mutter/DisplayConfig");
const QString interfaceName = QStringLiteral("org.gnome.Mutter.DisplayConfig");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString powerSaveMode = QStringLiteral("PowerSaveMode");
} // namespace

MutterDisplayPower::MutterDisplayPower(const QDBusConnection& sessionBus, QObject* parent)
    : QObject(parent)
    , m_bus(sessionBus)
    , m_presence(new ServicePresence(sessionBus, service, this))
{
    connect(m_presence, &ServicePresence::changed, this, &MutterDisplayPower::serviceChanged);
}

MutterDisplayPower::~MutterDisplayPower()
{
    stop();
}

void MutterDisplayPower::start()
{
    if (m_started)
        return;
    if (!m_bus.isConnected()) {
        qCDebug(lcSession) << "no session bus: Mutter's display power is off";
        // The presence watch is not started on this path, so the answer is given here. m_started
        // stays false, which lets a later start() try again.
        Q_EMIT availabilityChanged(false);
        return;
    }
    m_started = true;
    // The list matches the signal's first argument, the interface whose properties changed, so the
    // bus filters out changes to other interfaces. disconnect() in stop() has to repeat the same
    // arguments to undo this.
    m_bus.connect(service, path, properties, QStringLiteral("PropertiesChanged"), {interfaceName},
        QString(), this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    m_presence->start();
}

void MutterDisplayPower::stop()
{
    if (!m_started)
        return;
    m_started = false;
    ++m_generation;
    m_bus.disconnect(service, path, properties, QStringLiteral("PropertiesChanged"),
        {interfaceName}, QString(), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    m_presence->stop();
}

void MutterDisplayPower::serviceChanged(bool present)
{
    // Moved before readMode() captures it, so the new read counts as current while one sent before
    // this change does not.
    ++m_generation;
    qCDebug(lcSession) << (present ? "Mutter is there: display power from PowerSaveMode"
                                   : "no Mutter: its display power is off");
    Q_EMIT availabilityChanged(present);
    if (present)
        readMode();
}

void MutterDisplayPower::readMode()
{
    auto message = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    message << interfaceName << powerSaveMode;
    const quint64 generation = m_generation;
    // The first lambda tells whether the read is still current: it turns false once stop() or a
    // presence change has moved the number.
    callDBus(
        m_bus, message, this, [this, generation] { return generation == m_generation; },
        [this](const QVariantList& reply) { modeRead(unwrappedDBusValue(reply.value(0)).toInt()); },
        [](const QString& error) { qCDebug(lcSession) << "PowerSaveMode unreadable:" << error; });
}

void MutterDisplayPower::propertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface != interfaceName)
        return;
    // A changed property normally comes with its value; an invalidated one comes by name only and
    // needs a fresh Get.
    if (const auto value = changed.constFind(powerSaveMode); value != changed.constEnd())
        modeRead(unwrappedDBusValue(*value).toInt());
    else if (invalidated.contains(powerSaveMode))
        readMode();
}

void MutterDisplayPower::modeRead(int mode)
{
    // 0 reports false and 3 reports true, while -1 emits nothing, so an unknown state is not
    // passed off as on or off.
    if (mode < 0)
        return; // the hardware cannot tell
    Q_EMIT reported(mode != 0);
}
