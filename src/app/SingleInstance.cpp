// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/AppLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <optional>
#include <utility>

namespace {

// Keeps the app to one process per session by owning a D-Bus name, and carries requests between
// processes. claim() decides the role of this process; the static senders and activatePrimary()
// are the calling side, and the scriptable slots are the receiving side, which turns calls into
// signals for the rest of the app. The calling side blocks until a reply, an error or this
// timeout, so a hung instance delays a caller by at most five seconds.
constexpr int activateTimeoutMilliseconds = 5000;

SingleInstance::Delivery sendAction(const QString& action, const QVariantList& parameter)
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(SingleInstance::serviceName, SingleInstance::objectPath,
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    // The three arguments of ActivateAction in their fixed order: action name, parameter list,
    // platform data. The last is empty but must be sent for the signature to match.
    call << action << parameter << QVariantMap();
    // The name is D-Bus activatable; a pause must not start an instance just to pause it.
    call.setAutoStartService(false);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return SingleInstance::Delivery::nobodyRuns;
    const QDBusMessage reply = bus.call(call, QDBus::Block, activateTimeoutMilliseconds);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return SingleInstance::Delivery::delivered;
    qCDebug(lcInstance) << action << reply.errorName() << reply.errorMessage();
    // Only these two errors show that the name has no owner. Any other failure, a timeout
    // included, is reported as an instance that did not answer.
    if (reply.errorName() == u"org.freedesktop.DBus.Error.ServiceUnknown"
        || reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner")
        return SingleInstance::Delivery::nobodyRuns;
    return SingleInstance::Delivery::noAnswer;
}

// Whole minutes from an action's parameter, however the caller's D-Bus binding typed them.
std::optional<qint64> minutesFrom(const QVariantList& parameter)
{
    if (parameter.size() != 1)
        return std::nullopt;
    QVariant value = parameter.constFirst();
    // Elements of a D-Bus variant array can arrive still wrapped in a QDBusVariant, whose own type
    // would match none of the cases below.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // Only integer types pass. QVariant would also convert a string, a bool or a double, so
    // without this list 4.5 would be rounded instead of refused.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        bool ok = false;
        const qint64 minutes = value.toLongLong(&ok);
        return ok ? std::optional(minutes) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

SingleInstance::~SingleInstance()
{
    // Set only while this process serves the object, so a secondary or a failed registration has
    // nothing to undo.
    if (m_registered)
        QDBusConnection::sessionBus().unregisterObject(objectPath);
}

SingleInstance::Role SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        qCDebug(lcInstance) << "no session bus:" << bus.lastError().message();
        return Role::alone;
    }
    // The object first, so that a call arriving with the name finds it.
    m_registered = bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
    // Without queueing, a process that loses gets its answer at once and does not inherit the name
    // when the owner quits. Replacement is refused, so a later start cannot take the name away
    // either.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        // The bus tells a service it started through these; programs we start must not inherit
        // them.
        m_startedForActivation = qEnvironmentVariable("DBUS_STARTER_BUS_TYPE") == u"session";
        qunsetenv("DBUS_STARTER_BUS_TYPE");
        qunsetenv("DBUS_STARTER_ADDRESS");
        return Role::primary;
    }
    // This process does not own the name, so it stops serving the object it registered in advance.
    if (m_registered) {
        bus.unregisterObject(objectPath);
        m_registered = false;
    }
    // The request itself failed, which says nothing about another owner. Running alone is chosen
    // so that the app still starts.
    if (!reply.isValid()) {
        qCDebug(lcInstance) << "could not ask for the name:" << reply.error().message();
        return Role::alone;
    }
    return Role::secondary;
}

// Meant for a process that claim() made secondary. An error and a timeout both give false, and the
// reason goes to the debug log only.
bool SingleInstance::activatePrimary() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath,
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << QVariantMap();
    const QDBusMessage reply
        = QDBusConnection::sessionBus().call(call, QDBus::Block, activateTimeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcInstance) << "the running instance did not answer:" << reply.errorMessage();
        return false;
    }
    return true;
}

bool SingleInstance::quitRunningInstance()
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath,
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    call << QStringLiteral("quit") << QVariantList() << QVariantMap();
    // As in sendAction, the bus must not start an instance merely to deliver this call.
    call.setAutoStartService(false);
    const QDBusMessage reply
        = QDBusConnection::sessionBus().call(call, QDBus::Block, activateTimeoutMilliseconds);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qCDebug(lcInstance) << "quit:" << reply.errorName() << reply.errorMessage();
    // Nobody owns the name, or there is no session bus: nothing runs that could quit.
    return reply.errorName() == u"org.freedesktop.DBus.Error.ServiceUnknown"
        || reply.errorName() == u"org.freedesktop.DBus.Error.NameHasNoOwner"
        || !QDBusConnection::sessionBus().isConnected();
}

SingleInstance::Delivery SingleInstance::pauseRunningInstance(qint64 minutes)
{
    return sendAction(QStringLiteral("pause"), {QVariant::fromValue(minutes)});
}

SingleInstance::Delivery SingleInstance::resumeRunningInstance()
{
    return sendAction(QStringLiteral("resume"), {});
}

void SingleInstance::Activate(const QVariantMap&)
{
    // Reads and clears the flag in one step: the Activate that caused the start is swallowed, and
    // the next one opens the app as usual.
    if (std::exchange(m_startedForActivation, false))
        return;
    Q_EMIT activated();
}

void SingleInstance::Open(const QStringList&, const QVariantMap&)
{
    // No documents: opening anything just brings the app forward.
    Q_EMIT activated();
}

void SingleInstance::ActivateAction(
    const QString& actionName, const QVariantList& parameter, const QVariantMap&)
{
    // Any action ends the special case, so an Activate that comes after it is treated as a real
    // request.
    m_startedForActivation = false;
    if (actionName == u"quit") {
        Q_EMIT quitRequested();
    } else if (actionName == u"pause") {
        // Anything but one whole number is dropped; the pause itself checks the range.
        if (const std::optional<qint64> minutes = minutesFrom(parameter))
            Q_EMIT pauseRequested(*minutes);
    } else if (actionName == u"resume") {
        Q_EMIT resumeRequested();
    } else {
        // An unknown action name still brings the app forward, as a plain Activate would.
        Q_EMIT activated();
    }
}
