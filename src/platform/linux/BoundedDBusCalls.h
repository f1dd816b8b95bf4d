// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>

#include <chrono>
#include <utility>

// Several D-Bus questions asked at once, answered together within one bound. For checks that
// must answer now, on the main thread, without waiting on a service that hangs.
namespace bounded_dbus {

// How long any one question may take before it counts as unanswered.
inline constexpr std::chrono::milliseconds answerTime {200};

// Sends every call at once and waits for the answers, all within `bound` of the first send.
// The replies come in the order of `calls`; a question not answered in time, or sent on a bus
// that is not connected, gives an error message. Blocks the caller's thread without running
// its event loop, so nothing else happens in between.
QList<QDBusMessage> callAll(const QList<std::pair<QDBusConnection, QDBusMessage>>& calls,
    std::chrono::milliseconds bound = answerTime);

// The first reply argument with every D-Bus variant around it taken off; null for an error.
QVariant firstValue(const QDBusMessage& reply);

// A Properties.Get call for one property.
QDBusMessage propertyRead(
    const QString& service, const QString& path, const QString& interface, const QString& name);

} // namespace bounded_dbus
