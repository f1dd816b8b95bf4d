// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DBusIdleInhibitors.h"

#include "platform/linux/BoundedDBusCalls.h"
#include "platform/linux/LogindNames.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>

namespace {

// GNOME's GsmInhibitorFlag for "the session may not be marked idle".
constexpr uint gnomeIdleFlag = 8;
// KDE's PolicyAgent policy that screensaver inhibitions (the ones players take) hold.
constexpr uint kdeScreenSettingsPolicy = 4;

// Walks logind's inhibitor array and looks for an idle entry of another process. An error, an
// empty reply or an unexpected layout counts as none held.
bool logindListsAnotherIdleInhibitor(const QDBusMessage& reply, qint64 ownPid)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QVariant list = reply.arguments().constFirst();
    // QtDBus has no ready-made type for an array of structures, so it hands one over as a
    // QDBusArgument to be read by hand.
    if (list.metaType() != QMetaType::fromType<QDBusArgument>())
        return false;
    const auto argument = list.value<QDBusArgument>();
    // Checked before reading, because the loop takes exactly four strings and two unsigned
    // integers from each entry.
    if (argument.currentSignature() != u"a(ssssuu)")
        return false;

    // With ownPid 400, an entry "sleep:idle" from pid 500 sets this; the same entry from pid 400
    // does not, nor does "shutdown:sleep" from pid 500.
    bool held = false;
    argument.beginArray();
    // Reading goes on after a match, so the array is fully consumed when endArray() is called.
    while (!argument.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        argument.beginStructure();
        argument >> what >> who >> why >> mode >> uid >> pid;
        argument.endStructure();
        // `what` is a colon-separated list such as "sleep:idle".
        if (pid != ownPid && what.split(u':').contains(u"idle"))
            held = true;
    }
    argument.endArray();
    return held;
}

// Demands a real bool, so an error or a value of another type is false instead of being converted.
bool isTrue(const QDBusMessage& reply)
{
    const QVariant value = bounded_dbus::firstValue(reply);
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

} // namespace

DBusIdleInhibitors::DBusIdleInhibitors(
    QDBusConnection systemBus, QDBusConnection sessionBus, qint64 ownPid)
    : m_systemBus(std::move(systemBus))
    , m_sessionBus(std::move(sessionBus))
    , m_ownPid(ownPid)
{
}

// Builds four questions, sends them together and checks the replies one by one, stopping at the
// first that shows an inhibitor. Only logind's list carries process ids, so only there is this
// process filtered out.
bool DBusIdleInhibitors::heldByAnotherProgram()
{
    const QDBusMessage logindList = QDBusMessage::createMethodCall(logind::service,
        logind::managerPath, logind::managerInterface, QStringLiteral("ListInhibitors"));
    const QDBusMessage gnomeActions = bounded_dbus::propertyRead(
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
        QStringLiteral("org.gnome.SessionManager"), QStringLiteral("InhibitedActions"));
    QDBusMessage kdePolicy
        = QDBusMessage::createMethodCall(QStringLiteral("org.kde.Solid.PowerManagement"),
            QStringLiteral("/org/kde/Solid/PowerManagement/PolicyAgent"),
            QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent"),
            QStringLiteral("HasInhibition"));
    kdePolicy << kdeScreenSettingsPolicy;
    const QDBusMessage powerManagement = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PowerManagement"),
        QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
        QStringLiteral("org.freedesktop.PowerManagement.Inhibit"), QStringLiteral("HasInhibit"));

    // The replies are read by position below, so this order must match the indexes 0 to 3.
    const QList<QDBusMessage> replies = bounded_dbus::callAll({{m_systemBus, logindList},
        {m_sessionBus, gnomeActions}, {m_sessionBus, kdePolicy}, {m_sessionBus, powerManagement}});

    if (logindListsAnotherIdleInhibitor(replies.at(0), m_ownPid))
        return true;
    const QVariant actions = bounded_dbus::firstValue(replies.at(1));
    // Only the idle bit matters: 12 (8 + 4) gives 8 and means held, while 7 (4 + 2 + 1) gives 0
    // and does not.
    if (actions.metaType() == QMetaType::fromType<uint>() && (actions.toUInt() & gnomeIdleFlag))
        return true;
    return isTrue(replies.at(2)) || isTrue(replies.at(3));
}

std::unique_ptr<IdleInhibitors> createIdleInhibitors()
{
    return std::make_unique<DBusIdleInhibitors>(QDBusConnection::systemBus(),
        QDBusConnection::sessionBus(), QCoreApplication::applicationPid());
}
