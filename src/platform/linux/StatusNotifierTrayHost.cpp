// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/StatusNotifierTrayHost.h"

#include "platform/linux/LinuxLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Finds out whether a tray exists and signals when one appears or returns. The constructor looks
// once for an XEmbed tray, then asks a StatusNotifierWatcher already on the bus whether it has a
// host. The property reply and the StatusNotifierHostRegistered signal both lead to
// hostRegistered(), which decides between becameAvailable() and restarted(). m_available never
// goes back to false; a watcher that leaves only sets m_watcherWentAway.
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

// Whether an XEmbed tray owns the selection of the first screen.
bool xembedTrayPresent()
{
    // nativeInterface() returns null when Qt is not running on X11, so Wayland sessions stop at
    // the check below.
    const auto* x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    static const char name[] = "_NET_SYSTEM_TRAY_S0";
    // The length leaves out the terminating null, as X11 atom names are counted strings. This
    // request and the next each wait for the server's reply.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    // A missing reply and a selection without an owner both mean no tray. Both replies are
    // malloc'ed by xcb and belong to the caller; free() accepts the null one.
    const bool present = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    std::free(atom);
    return present;
}

} // namespace

StatusNotifierTrayHost::StatusNotifierTrayHost(QObject* parent)
    : TrayHost(parent)
    , m_watcher(new QDBusServiceWatcher(watcherService, QDBusConnection::sessionBus(),
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
          this))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(watcherService, watcherPath, watcherInterface,
        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    // A watcher that starts later, or restarts, may already have a host by the time it is noticed,
    // so it is asked as well as listened to.
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
        &StatusNotifierTrayHost::askWhetherHostRegistered);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        qCDebug(lcTray) << "the StatusNotifierWatcher went away";
        // Only remembered here: restarted() waits until a host is registered again, not just the
        // watcher.
        m_watcherWentAway = true;
    });

    // No signal goes out, because nobody can be connected during construction; the creator has to
    // read isAvailable().
    if (xembedTrayPresent()) {
        qCDebug(lcTray) << "an XEmbed tray is there";
        m_available = true;
    }
    // The service watcher reports changes only, so a service already registered has to be looked
    // up. interface() is null when there is no session bus.
    if (bus.interface() && bus.interface()->isServiceRegistered(watcherService))
        askWhetherHostRegistered();
}

void StatusNotifierTrayHost::askWhetherHostRegistered()
{
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // A watcher without a host yet announces the host with a signal later.
        if (reply.isValid() && reply.value().variant().toBool())
            hostRegistered();
    });
}

void StatusNotifierTrayHost::hostRegistered()
{
    // The property reply and the signal may both announce the same host. The first call sets
    // m_available and emits becameAvailable(); the second finds it set and m_watcherWentAway
    // false, so it does nothing.
    if (!m_available) {
        qCDebug(lcTray) << "a StatusNotifier host is there";
        m_available = true;
        m_watcherWentAway = false;
        Q_EMIT becameAvailable();
    } else if (m_watcherWentAway) {
        qCDebug(lcTray) << "the StatusNotifier host came back";
        m_watcherWentAway = false;
        Q_EMIT restarted();
    }
}

std::unique_ptr<TrayHost> createTrayHost()
{
    return std::make_unique<StatusNotifierTrayHost>();
}
