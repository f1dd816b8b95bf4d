// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QVariant>
#include <QVariantList>

#include <functional>

class QDBusMessage;
class QObject;

// A property value as QtDBus hands it over, with any D-Bus variant wrapper taken off.
QVariant unwrappedDBusValue(const QVariant& value);

// Sends `message` without blocking. When the answer comes, and only if `context` still exists
// and `wanted()` still says yes, a reply's arguments go to `then` and an error's text to
// `failed`. Both run on the main thread.
void callDBus(const QDBusConnection& bus, const QDBusMessage& message, QObject* context,
    std::function<bool()> wanted, std::function<void(const QVariantList&)> then,
    std::function<void(const QString&)> failed);
