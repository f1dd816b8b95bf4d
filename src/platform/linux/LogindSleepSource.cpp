// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LogindSleepSource.h"

#include "platform/linux/LinuxLog.h"
#include "platform/linux/LogindNames.h"
#include "platform/linux/ServicePresence.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

// Turns logind's PrepareForSleep signal into willSleep and didWake around a held inhibitor.
// start() subscribes and starts the presence watch, whose reports reach serviceChanged(), which
// asks for the inhibitor or forgets all state. prepareForSleep() drops the inhibitor after
// willSleep and requests another on resume. The request is asynchronous, so its reply is checked
// against m_generation and m_sleeping before the descriptor is kept.
LogindSleepSource::LogindSleepSource(const QDBusConnection& systemBus, QObject* parent)
    : QObject(parent)
    , m_bus(systemBus)
    , m_presence(new ServicePresence(systemBus, logind::service, this))
{
    connect(m_presence, &ServicePresence::changed, this, &LogindSleepSource::serviceChanged);
}

LogindSleepSource::~LogindSleepSource()
{
    stop();
}

void LogindSleepSource::start()
{
    if (m_started)
        return;
    if (!m_bus.isConnected()) {
        qCDebug(lcSession) << "no system bus: system sleep and resume are off";
        return;
    }
    // takeInhibitor() does nothing while this is false, so it must be set before a presence report
    // can arrive.
    m_started = true;
    // Subscribed by name: the bus library follows the name to each new owner.
    m_bus.connect(logind::service, logind::managerPath, logind::managerInterface,
        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    m_presence->start();
}

void LogindSleepSource::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_bus.disconnect(logind::service, logind::managerPath, logind::managerInterface,
        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    m_presence->stop();
    ++m_generation;
    // A reply from the old generation returns without clearing this flag, so it is cleared here;
    // otherwise takeInhibitor() would refuse after the next start().
    m_inhibitPending = false;
    m_inhibitor = QDBusUnixFileDescriptor();
    m_sleeping = false;
}

void LogindSleepSource::serviceChanged(bool present)
{
    if (present) {
        qCDebug(lcSession) << "logind is there: system sleep and resume are on";
        takeInhibitor();
        return;
    }
    qCDebug(lcSession) << "no logind: system sleep and resume are off until it appears";
    ++m_generation;
    m_inhibitPending = false;
    m_inhibitor = QDBusUnixFileDescriptor();
    // A new logind knows nothing of a sleep the old one announced.
    m_sleeping = false;
}

void LogindSleepSource::prepareForSleep(bool sleeping)
{
    // Repeats are dropped: true, true, false gives one willSleep and one didWake.
    if (sleeping == m_sleeping)
        return;
    // Set before the branches: takeInhibitor() returns while this is true, so the resume branch
    // needs it false already.
    m_sleeping = sleeping;
    if (sleeping) {
        Q_EMIT willSleep();
        // Only now may the machine sleep: the sleep time has been written.
        m_inhibitor = QDBusUnixFileDescriptor();
    } else {
        takeInhibitor();
        Q_EMIT didWake();
    }
}

void LogindSleepSource::takeInhibitor()
{
    // Allows one inhibitor or one outstanding request at a time. If the machine resumes before an
    // earlier request is answered, that reply supplies the inhibitor.
    if (!m_started || !m_presence->isPresent() || m_sleeping || m_inhibitPending
        || m_inhibitor.isValid())
        return;
    auto message = QDBusMessage::createMethodCall(
        logind::service, logind::managerPath, logind::managerInterface, QStringLiteral("Inhibit"));
    message << QStringLiteral("sleep") << QStringLiteral("Tetherling")
            << QStringLiteral("Remembering when the computer went to sleep")
            << QStringLiteral("delay");
    m_inhibitPending = true;
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    const quint64 generation = m_generation;
    connect(call, &QDBusPendingCallWatcher::finished, this,
        [this, call, generation](QDBusPendingCallWatcher*) {
            call->deleteLater();
            // Return before touching m_inhibitPending, which may by now belong to a newer request.
            if (generation != m_generation)
                return;
            m_inhibitPending = false;
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
            if (reply.isError()) {
                qCDebug(lcSession)
                    << "logind refused a sleep inhibitor:" << reply.error().message();
                return;
            }
            // A sleep announced while we waited must not be held up by this one.
            if (!m_sleeping)
                m_inhibitor = reply.value();
        });
}
