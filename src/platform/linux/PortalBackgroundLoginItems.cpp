// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/PortalBackgroundLoginItems.h"

#include "platform/linux/LinuxLog.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QVariantMap>

namespace {

// Asks the Background portal to switch launch at login on or off and records what it granted.
// registerItem() and unregisterItem() both go through request(), which subscribes to the answer,
// makes the call, waits in a nested event loop and writes the state file. PortalResponse carries
// the answer from the signal to that waiting code. status() only reads the file and does not
// contact the portal.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QByteArray enabledState = "enabled\n";

} // namespace

// The answer to one portal request, which arrives as a Response signal on its request object.
class PortalResponse : public QObject
{
    Q_OBJECT

public:
    // Tells a real answer from a timeout, since either one ends the wait.
    bool answered = false;
    // Starts non-zero because 0 is the code for success.
    uint response = 2;
    QVariantMap results;

public Q_SLOTS:
    void receive(uint code, const QVariantMap& values)
    {
        // The first answer stands; a further signal cannot overwrite it.
        if (answered)
            return;
        answered = true;
        response = code;
        results = values;
        Q_EMIT received();
    }

Q_SIGNALS:
    void received();
};

PortalBackgroundLoginItems::PortalBackgroundLoginItems(QDBusConnection bus, QString stateFile,
    QStringList commandLine, std::chrono::milliseconds answerTimeout)
    : m_bus(std::move(bus))
    , m_stateFile(std::move(stateFile))
    , m_commandLine(std::move(commandLine))
    , m_answerTimeout(answerTimeout)
{
}

bool PortalBackgroundLoginItems::insideSandbox()
{
    // Flatpak places this file at the root of each sandbox.
    return QFileInfo::exists(QStringLiteral("/.flatpak-info"));
}

QString PortalBackgroundLoginItems::standardStateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/tetherling/background-portal-autostart";
}

LoginItems::Status PortalBackgroundLoginItems::status() const
{
    QFile state(m_stateFile);
    if (!state.open(QIODevice::ReadOnly))
        return Status::notRegistered;
    // The whole content must match, newline included; a missing, unreadable or different file
    // counts as not registered.
    return state.readAll() == enabledState ? Status::enabled : Status::notRegistered;
}

LoginItems::Result PortalBackgroundLoginItems::registerItem()
{
    return request(true);
}

LoginItems::Result PortalBackgroundLoginItems::unregisterItem()
{
    return request(false);
}

LoginItems::Result PortalBackgroundLoginItems::request(bool autostart)
{
    // The nested loop below keeps delivering events, so a click could call in here again while the
    // first request waits.
    if (m_waiting)
        return {
            QStringLiteral("a request to the Background portal is still waiting for its answer")};
    if (!m_bus.isConnected())
        return {QStringLiteral("no session bus")};

    // The request object's path follows from our name and the token, so the answer is heard
    // even when it comes before the call's reply.
    static int requests = 0;
    // The counter is shared by all instances in the process, so two requests do not get the same
    // token or path.
    const QString token = QStringLiteral("tetherling%1").arg(++requests);
    // A bus name of :1.42 becomes 1_42, so the first request is expected at
    // /org/freedesktop/portal/desktop/request/1_42/tetherling1.
    const QString sender = m_bus.baseService().mid(1).replace(u'.', u'_');
    const QString expectedPath = portalPath + u"/request/" + sender + u'/' + token;
    PortalResponse answer;
    const auto listen = [&](const QString& path) {
        m_bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), &answer,
            SLOT(receive(uint, QVariantMap)));
    };
    const auto stopListening = [&](const QString& path) {
        m_bus.disconnect(portalService, path, requestInterface, QStringLiteral("Response"), &answer,
            SLOT(receive(uint, QVariantMap)));
    };
    listen(expectedPath);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
        QStringLiteral("org.freedesktop.portal.Background"), QStringLiteral("RequestBackground"));
    const QVariantMap options {
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("reason"),
            QStringLiteral("Tetherling starts when you log in, to greet you when you come back.")},
        {QStringLiteral("autostart"), autostart},
        {QStringLiteral("commandline"), m_commandLine},
        {QStringLiteral("dbus-activatable"), false},
    };
    // The empty string is the parent window identifier: the portal's dialog is tied to no window
    // of ours.
    call << QString() << options;
    // These ten seconds cover only the portal accepting the request; the user's decision is
    // awaited below, under m_answerTimeout.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 10'000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        stopListening(expectedPath);
        return {QStringLiteral("the Background portal did not take the request: %1")
                    .arg(reply.errorMessage())};
    }
    const QString handle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    if (handle != expectedPath)
        listen(handle); // an older portal picks its own path

    // An answer that is already in must skip the loop, which would otherwise sit until the
    // timeout.
    if (!answer.answered) {
        m_waiting = true;
        QEventLoop loop;
        QObject::connect(&answer, &PortalResponse::received, &loop, &QEventLoop::quit);
        // With the loop as context, the timer's call is dropped when the answer comes first and
        // the loop is gone.
        QTimer::singleShot(m_answerTimeout, &loop, &QEventLoop::quit);
        loop.exec();
        m_waiting = false;
    }
    stopListening(expectedPath);
    if (handle != expectedPath)
        stopListening(handle);

    if (!answer.answered)
        return {QStringLiteral("the Background portal did not answer")};
    qCDebug(lcDesktop) << "answer" << answer.response << answer.results;
    if (answer.response != 0)
        return {QStringLiteral("the request was refused or cancelled (%1)").arg(answer.response)};
    // A missing "autostart" entry reads as false. That is an error only when switching on was
    // requested.
    const bool granted = answer.results.value(QStringLiteral("autostart")).toBool();
    if (autostart && !granted)
        return {QStringLiteral("the desktop does not allow starting at login")};

    // QSaveFile does not create missing folders.
    if (!QDir().mkpath(QFileInfo(m_stateFile).path()))
        return {QStringLiteral("cannot create %1").arg(QFileInfo(m_stateFile).path())};
    // The new content replaces the old file only at commit(), so a failed write leaves the
    // previous state readable.
    QSaveFile state(m_stateFile);
    if (!state.open(QIODevice::WriteOnly))
        return {state.errorString()};
    // Records what the portal granted rather than what was asked for.
    state.write(granted ? enabledState : QByteArray("disabled\n"));
    if (!state.commit())
        return {state.errorString()};
    return {};
}

#include "PortalBackgroundLoginItems.moc"
